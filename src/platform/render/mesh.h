#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/identity.h"

namespace ember {

class MeshBuffers;

// The bones that move one vertex: `weight` goes to the first, the rest to the second.
struct BoneWeight {
    std::array<std::uint8_t, 2> bones{};
    float weight = 1;
};

// Triangles that a draw may leave out together: `count` indices from `first`, within `bounds` of the mesh's space.
struct MeshPart {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Bounds bounds;
};

// Triangles in main memory. Every array but `positions` and `indices` may be empty; otherwise it has one entry per
// position. A triangle (a, b, c) faces along cross(b - a, c - a) and is invisible from behind.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    // The surface's own colour. Alpha 1 is fully lit; towards 0 the surface glows by itself (eyes, lava, flames).
    // Effect shaders read it as opacity instead.
    std::vector<Color> paint;
    // Baked light, which multiplies the paint and may exceed 1. Without it the scene's sky and sun light the mesh.
    std::vector<Color> colors;
    // Without them a texture is projected along the main axis of each normal.
    std::vector<Vec2> uvs;
    std::vector<BoneWeight> weights;
    std::vector<std::uint32_t> indices;
    // Each triangle is lit as a whole, by its last corner, so that faces can share their corners' vertices.
    bool flat = false;
    // Empty for a mesh that is drawn whole; otherwise each index is in one part.
    std::vector<MeshPart> parts;

    // Call after editing a mesh that may already have been measured or drawn.
    void Changed();
    // Renewed by Changed and in a copy, so that a picture can tell an edited or another mesh from the one it drew.
    std::uint64_t Identity() const { return identity.Value(); }
    // Counts the calls of Changed on every mesh, and every mesh that a renderer took in place of another, so that
    // the boxes kept of what stands still are measured again after anything may have changed their shape.
    static std::uint32_t Reshapes() { return reshapes; }
    static void Reshaped() { ++reshapes; }
    const Bounds& LocalBounds() const;
    // The longest side of any triangle, in the mesh's own space.
    float LongestEdge() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // The parts in runs of kPartsPerRun, each run's box around its parts' boxes, so that a test can leave out a run at
    // once.
    const std::vector<Bounds>& PartRuns() const;
    static constexpr std::size_t kPartsPerRun = 32;
    // Per bone, the box of the vertices that it moves, in the mesh's own space; empty for a mesh without bones.
    const std::vector<Bounds>& BoneBounds() const;

    // Averages the faces around each vertex.
    void ComputeNormals();
    // Adds `other`, moved by `transform`. An array that only one of the two has is filled with neutral values. The
    // parts of `other`, or `other` as a whole, become parts of this mesh.
    void Append(const Mesh& other, const Mat4& transform);

    // The copy in video memory, made on first use. Drawing code only.
    MeshBuffers& Buffers() const;

private:
    mutable Bounds bounds;
    mutable bool measured = false;
    mutable float longestEdge = -1;  // below 0 until measured
    mutable std::vector<Bounds> boneBounds;
    mutable bool bonesMeasured = false;
    mutable std::vector<Bounds> partRuns;
    mutable bool runsMeasured = false;
    ember::Identity identity;
    static inline std::uint32_t reshapes = 0;
    // Shared between copies of a mesh until one of them changes.
    mutable std::shared_ptr<MeshBuffers> buffers;
    // Changed since its own buffers were filled: they are filled again rather than made anew, which would hand the
    // driver new objects in the middle of play.
    mutable bool stale = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

// A unit square in the XY plane that faces -Z; v = 0 is its top.
MeshPtr QuadMesh();
// A unit square in the XZ plane that faces up; v = 0 is at +Z.
MeshPtr PlaneMesh();

}  // namespace ember
