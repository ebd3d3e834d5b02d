/*
 * Keeps triangle data in main memory, measures it lazily and hands it to video memory when it is
 * drawn. The measuring methods and Buffers are const but fill mutable caches, which stay valid
 * until Changed drops them. ComputeNormals and Append call Changed themselves, last, after their
 * edits; code that edits the arrays directly must do so too, or old boxes and old buffers stay in
 * use.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_buffers.h"

namespace ember {
namespace {

// Joining 4 vertices without uvs to 3 with them gives 4 neutral entries, then the 3 copied ones.
// If neither side has the array it stays empty, which readers take as absent.
template <class T>
void Join(std::vector<T>& mine, std::size_t myCount, const std::vector<T>& theirs, std::size_t theirCount, T neutral) {
    if (mine.empty() && theirs.empty()) return;
    mine.resize(myCount, neutral);
    mine.insert(mine.end(), theirs.begin(), theirs.end());
    mine.resize(myCount + theirCount, neutral);
}

MeshPtr Square(Vec3 up) {
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh->positions.push_back(kRight * (uv.x - 0.5f) + up * (0.5f - uv.y));
        mesh->uvs.push_back(uv);
    }
    mesh->indices = {0, 1, 2, 2, 1, 3};
    mesh->ComputeNormals();
    return mesh;
}

}  // namespace

void Mesh::Changed() {
    identity.Renew();
    Reshaped();
    measured = false;
    longestEdge = -1;
    bonesMeasured = false;
    runsMeasured = false;
    // A sole owner may refill its buffers in place. Shared ones still serve an unchanged copy of
    // the mesh, so this mesh lets go of them and gets its own at the next draw.
    if (buffers && buffers.use_count() == 1) {
        stale = true;
    } else {
        buffers.reset();
        stale = false;
    }
}

const Bounds& Mesh::LocalBounds() const {
    if (!measured) {
        bounds = {};
        for (const Vec3& position : positions) bounds.Include(position);
        measured = true;
    }
    return bounds;
}

const std::vector<Bounds>& Mesh::PartRuns() const {
    if (!runsMeasured) {
        // Rounds up, so that 33 parts make two runs, the second holding a single part.
        partRuns.assign((parts.size() + kPartsPerRun - 1) / kPartsPerRun, Bounds{});
        for (std::size_t i = 0; i < parts.size(); ++i) partRuns[i / kPartsPerRun].Include(parts[i].bounds);
        runsMeasured = true;
    }
    return partRuns;
}

// A vertex between two bones lies between where each would put it, so it goes into both boxes.
const std::vector<Bounds>& Mesh::BoneBounds() const {
    if (!bonesMeasured) {
        boneBounds.clear();
        for (std::size_t i = 0; i < weights.size() && i < positions.size(); ++i) {
            for (const std::uint8_t bone : weights[i].bones) {
                // Bones turn up in any order, so the list grows to the highest number seen.
                if (bone >= boneBounds.size()) boneBounds.resize(bone + 1);
                boneBounds[bone].Include(positions[i]);
            }
        }
        bonesMeasured = true;
    }
    return boneBounds;
}

float Mesh::LongestEdge() const {
    if (longestEdge >= 0) return longestEdge;
    // Squared lengths are compared, and one root is taken at the end. A mesh without triangles
    // caches 0, which still counts as measured.
    float longest = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        longest = std::max({longest, glm::dot(b - a, b - a), glm::dot(c - b, c - b), glm::dot(a - c, a - c)});
    }
    return longestEdge = std::sqrt(longest);
}

void Mesh::ComputeNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]];
        // Left at its full length, twice the triangle's area, so that large faces weigh more in a
        // shared vertex's normal.
        const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
    // A vertex in no triangle, or whose faces cancel out, has no direction to normalise and gets
    // up instead.
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : kUp;
    Changed();
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    // A mesh drawn whole so far must become a part itself, or its triangles would belong to none.
    // Its box is taken before the new positions arrive, so that it covers the old ones alone.
    if (parts.empty() && !indices.empty())
        parts.push_back({0, static_cast<std::uint32_t>(indices.size()), LocalBounds()});
    const std::size_t first = positions.size(), count = other.positions.size();
    Join(normals, first, other.normals, count, kUp);
    Join(paint, first, other.paint, count, kWhite);
    Join(colors, first, other.colors, count, kWhite);
    Join(uvs, first, other.uvs, count, Vec2(0));
    Join(weights, first, other.weights, count, BoneWeight{});
    for (const Vec3& position : other.positions) positions.emplace_back(transform * Vec4(position, 1));

    // The inverse transpose keeps normals square to their surface under uneven scaling: stretching
    // x by 2 turns (1, 1, 0) towards (0.5, 1, 0), not (2, 1, 0).
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = first; i < normals.size(); ++i) normals[i] = Normalized(turn * normals[i]);

    const auto firstIndex = static_cast<std::uint32_t>(indices.size());
    if (other.parts.empty()) {
        parts.push_back(
            {firstIndex, static_cast<std::uint32_t>(other.indices.size()), other.LocalBounds().Transformed(transform)});
    }
    for (const MeshPart& part : other.parts)
        parts.push_back({firstIndex + part.first, part.count, part.bounds.Transformed(transform)});

    // A mirroring transform reverses the winding, which would turn faces inside out, so the second
    // and third corners swap: (0, 1, 2) is stored as (0, 2, 1).
    const bool mirrored = glm::determinant(turn) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (std::size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
            indices.push_back(static_cast<std::uint32_t>(first) + other.indices[i + corner]);
        }
    }
    Changed();
}

MeshBuffers& Mesh::Buffers() const {
    // Buffers from another graphics context cannot be refilled, so this test comes before the
    // stale one.
    if (!buffers || !buffers->IsCurrent()) {
        buffers = std::make_shared<MeshBuffers>(*this);
    } else if (stale) {
        buffers->Refill(*this);
    }
    stale = false;
    return *buffers;
}

MeshPtr QuadMesh() {
    return Square(kUp);
}

MeshPtr PlaneMesh() {
    return Square(kForward);
}

}  // namespace ember
