#include <meshoptimizer.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "platform/modelling/shapes.h"

namespace ember {
namespace {

// A shape as plain as a box has nothing to spare: an eye or a nose tells a face.
constexpr size_t kBoxTriangles = 12;
// Each try merges with half the stray of the one before.
constexpr int kTries = 3;
// Of the area of a colour's faces, what merging must leave.
constexpr float kKeptArea = 0.8f;
// A triangle whose corner angle is below about half a degree.
constexpr float kSliver = 0.005f;

// The faces of one colour, and the same as triangles.
struct Patch {
    std::vector<Shape::Face> faces;
    std::vector<unsigned> triangles;
};

// What the triangles cover: slivers that have lost their area count for nothing.
struct Extent {
    Bounds bounds;
    float area = 0;
};

Extent ExtentOf(const Shape& shape, const std::vector<unsigned>& triangles) {
    Extent extent;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = shape.points[triangles[i]].position, b = shape.points[triangles[i + 1]].position,
                   c = shape.points[triangles[i + 2]].position;
        const float area = Length(glm::cross(b - a, c - a)) / 2;
        if (area <= kSliver * Length(b - a) * Length(c - a)) continue;
        extent.area += area;
        for (const Vec3& corner : {a, b, c}) extent.bounds.Include(corner);
    }
    return extent;
}

// A thin part can fold to a sliver or flatten while it keeps close to its own planes; its size and area tell.
bool KeepsItsSize(const Extent& whole, const Extent& merged, float stray) {
    if (merged.bounds.IsEmpty() || merged.area < kKeptArea * whole.area) return false;
    const Vec3 lost = whole.bounds.Size() - merged.bounds.Size();
    return std::max({lost.x, lost.y, lost.z}) <= stray;
}

// The triangles left, or none when every try lost too much.
std::vector<unsigned> Merged(const Shape& shape, const std::vector<unsigned>& triangles, float stray) {
    const float* positions = &shape.points[0].position.x;
    const float scale = meshopt_simplifyScale(positions, shape.points.size(), sizeof(Shape::Point));
    const Extent whole = ExtentOf(shape, triangles);
    std::vector<unsigned> kept(triangles.size());
    float allowed = stray;
    for (int i = 0; i < kTries && scale > 0; ++i, allowed /= 2) {
        kept.resize(meshopt_simplify(kept.data(), triangles.data(), triangles.size(), positions, shape.points.size(),
                                     sizeof(Shape::Point), 0, allowed / scale, meshopt_SimplifyLockBorder, nullptr));
        if (KeepsItsSize(whole, ExtentOf(shape, kept), stray)) return kept;
        kept.resize(triangles.size());
    }
    return {};
}

}  // namespace

void Simplify(Shape& shape, float stray) {
    if (stray <= 0) return;
    // Each colour apart with its rim held, so that no colour spreads over its neighbour's faces.
    std::map<std::string, Patch> patches;
    size_t triangleCount = 0;
    for (const Shape::Face& face : shape.faces) {
        Patch& patch = patches[face.color];
        patch.faces.push_back(face);
        for (size_t i = 2; i < face.corners.size(); ++i, ++triangleCount) {
            for (const int corner : {face.corners[0], face.corners[i - 1], face.corners[i]})
                patch.triangles.push_back(static_cast<unsigned>(corner));
        }
    }
    if (triangleCount <= kBoxTriangles) return;

    shape.faces.clear();
    for (auto& [color, patch] : patches) {
        const std::vector<unsigned> kept = Merged(shape, patch.triangles, stray);
        // Where nothing merged the polygons stay, since one lit as a whole needs fewer vertices than its triangles.
        if (kept.empty() || kept.size() == patch.triangles.size()) {
            std::ranges::move(patch.faces, std::back_inserter(shape.faces));
            continue;
        }
        for (size_t i = 0; i < kept.size(); i += 3) {
            shape.faces.push_back(
                {{static_cast<int>(kept[i]), static_cast<int>(kept[i + 1]), static_cast<int>(kept[i + 2])}, color});
        }
    }
}

}  // namespace ember
