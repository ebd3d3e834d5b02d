#pragma once

#include <array>

#include "platform/core/math.h"

namespace ember {

class DungeonModel;
class RandomStream;
struct Marker;
struct ThemeEntry;

// Decides whether a theme entry's prop is placed at a marker. Rules keep no state between calls.
class SelectionRule {
public:
    virtual ~SelectionRule() = default;

    virtual bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform,
                           const DungeonModel* model, RandomStream& random) const = 0;
};

// Accepts markers whose X axis points away from the camera: whatever stands there hides no floor.
class FacingRule : public SelectionRule {
public:
    using Directions = std::array<Vec3, 2>;

    bool CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform, const DungeonModel* model,
                   RandomStream& random) const override;

    // Whether the marker's X axis lies within 45 degrees of one of the directions.
    static bool Faces(const Marker& socket, const Directions& directions);

    static constexpr Directions validDirections{{{1, 0, 0}, {0, 0, 1}}};
};

// Gives an offset, a rotation and a scale that are applied on top of a prop's transform, in the prop's own frame.
class TransformRule {
public:
    virtual ~TransformRule() = default;

    virtual void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform,
                              RandomStream& random, Vec3& outPosition, Quat& outRotation, Vec3& outScale) const;
};

}  // namespace ember
