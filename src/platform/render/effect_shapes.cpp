/*
 * Builds the meshes that effect layers ask for by name, afresh on each call. EffectShape describes
 * a shape as a stack of hoops, Lathe spans a surface of revolution between them, and Faceted
 * breaks that up into flat faces for the angular shapes. An unknown name gives null, which the
 * reader of a layer reports as a fault.
 */
#include "platform/render/effect_shapes.h"

#include <vector>

#include "platform/render/noise.h"

namespace ember {
namespace {

// The opacity becomes the alpha of the hoop's vertices; 0 at the last hoop lets an open end fade
// out instead of breaking off.
struct Hoop {
    float radius;
    float height;
    float opacity = 1;
};

constexpr int kShellSides = 18;

// Hoops go upward.
MeshPtr Lathe(const std::vector<Hoop>& hoops, int sides, float roughness = 0) {
    // Takes at least two hoops, as the texture's v divides by their number less one. Rising hoops
    // make the triangles wind counter-clockwise seen from outside.
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t level = 0; level < hoops.size(); ++level) {
        const Hoop& hoop = hoops[level];
        // One vertex more than there are sides: the last repeats the first place with a different
        // u, so the texture does not run backwards across the seam.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * side / sides;
            // The remainder gives both vertices of the seam the same radius, which keeps the
            // surface closed. At roughness 0.5, a hash of 0 gives 0.75 of the radius and a hash of
            // 1 gives 1.25.
            const float radius = hoop.radius * (1 + roughness * (HashToUnit(level, side % sides) - 0.5f));
            const Vec3 position(radius * std::cos(angle), hoop.height, radius * std::sin(angle));
            mesh->positions.push_back(position);
            mesh->normals.push_back(Normalized(position));
            mesh->paint.push_back(kWhite.WithAlpha(hoop.opacity));
            mesh->uvs.emplace_back(2.0f * side / sides, 1 - static_cast<float>(level) / (hoops.size() - 1));
            if (level == 0 || side == 0) continue;
            // With 18 sides a hoop has 19 vertices, so vertex 20 lies above vertex 1, and the two
            // triangles are 0, 19, 1 and 1, 19, 20.
            const auto here = static_cast<std::uint32_t>(mesh->positions.size() - 1), below = here - sides - 1;
            mesh->indices.insert(mesh->indices.end(), {below - 1, here - 1, below, below, here - 1, here});
        }
    }
    return mesh;
}

MeshPtr Faceted(const MeshPtr& smooth) {
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < smooth->indices.size(); i += 3) {
        const auto corner = [&](int k) { return smooth->positions[smooth->indices[i + k]]; };
        // Where a hoop has radius 0, one of the two triangles between neighbouring sides shrinks
        // to a line, which has no normal.
        if (SqrLength(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) == 0) continue;
        for (int k = 0; k < 3; ++k) {
            // Corners are never shared, so each face keeps a normal of its own.
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->positions.size()));
            mesh->positions.push_back(corner(k));
        }
    }
    // The paint starts over in white, so opacities given to the hoops do not carry over.
    mesh->paint.assign(mesh->positions.size(), kWhite);
    mesh->uvs.resize(mesh->positions.size());
    mesh->ComputeNormals();
    return mesh;
}

MeshPtr Sphere() {
    constexpr int kBands = 10;
    std::vector<Hoop> hoops;
    // Pole to pole in equal angles: the first hoop has radius 0 at height -0.5, the sixth radius
    // 0.5 at height 0.
    for (int i = 0; i <= kBands; ++i)
        hoops.push_back({std::sin(kPi * i / kBands) / 2, -std::cos(kPi * i / kBands) / 2});
    return Lathe(hoops, kShellSides);
}

}  // namespace

MeshPtr EffectShape(std::string_view name) {
    if (name == "tube") return Lathe({{0.5f, 0, 1}, {0.5f, 0.4f, 0.7f}, {0.5f, 1, 0}}, kShellSides);
    if (name == "flare") return Lathe({{0.4f, 0, 1}, {0.44f, 0.5f, 0.6f}, {0.5f, 1, 0}}, kShellSides);
    if (name == "funnel") {
        return Lathe({{0.1f, 0, 0.3f}, {0.14f, 0.25f}, {0.22f, 0.5f}, {0.35f, 0.78f}, {0.5f, 1, 0}}, kShellSides);
    }
    if (name == "sphere") return Sphere();
    // Its first hoop has a width, so the shard is open below, while the rock closes to a point at
    // both ends.
    if (name == "shard") return Faceted(Lathe({{0.36f, 0}, {0.5f, 0.3f}, {0, 1}}, 5, 0.5f));
    if (name == "rock") return Faceted(Lathe({{0, -0.45f}, {0.48f, -0.2f}, {0.42f, 0.26f}, {0, 0.45f}}, 5, 0.6f));
    return nullptr;
}

}  // namespace ember
