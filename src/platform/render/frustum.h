#pragma once

#include <array>

#include "platform/core/math.h"

namespace ember {

// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // May say yes for a box that only passes near a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec4 centre((box.min + box.max) * 0.5f, 1);
        const Vec3 half = (box.max - box.min) * 0.5f;
        for (const Vec4& plane : planes) {
            if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
        return true;
    }

    // Whether the box lies wholly inside.
    bool Holds(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec4 centre((box.min + box.max) * 0.5f, 1);
        const Vec3 half = (box.max - box.min) * 0.5f;
        for (const Vec4& plane : planes) {
            if (glm::dot(plane, centre) - glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace ember
