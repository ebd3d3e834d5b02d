/*
 * Bakes a brightness into the vertices of the floor tiles once a dungeon is built from a grid
 * model; with another kind of model it leaves the floor alone. A vertex's world position gives its
 * distance to the nearest cell that is not floor, and that distance and a slow noise give the
 * shade.
 */
#include "content/world/floor_shading.h"

#include "content/world/tiling_noise.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kShadowWidth = 2.2f;

float DistanceToWall(const GridModel& grid, Vec3 tileMiddle, Vec3 point) {
    float nearest = kShadowWidth;
    for (GridVector step : TilesOf({{-1, 0, -1}, {3, 1, 3}})) {
        const Vec3 neighbour = tileMiddle + Vec3(step) * grid.CellSize();
        if (grid.TileUnder(neighbour).IsFloor()) continue;
        // Distance to the neighbour's square: an axis on which the point lies within half a cell
        // adds nothing.
        nearest = std::min(nearest, Length(Flat(glm::max(glm::abs(point - neighbour) - grid.CellSize() * 0.5f, 0.0f))));
    }
    return nearest;
}

}  // namespace

float GroundNoise(Vec2 point) {
    constexpr float kRepeatMetres = 41;
    static const TilingNoise noise(7);
    return noise.At(point / kRepeatMetres);
}

float FloorShade(Vec3 point, float toWall) {
    const float openness = Clamp01(toWall / kShadowWidth);
    // Halfway out, at 1.1 m, openness 0.5 gives 0.42 + 0.58 * 0.75 = 0.855 before the noise.
    return (0.42f + 0.58f * openness * (2 - openness)) * (0.68f + 0.6f * GroundNoise({point.x, point.z}));
}

void FloorShading::OnPostDungeonBuild(Dungeon& dungeon, const DungeonModel& model) {
    const GridModel* grid = AsGrid(&model);
    if (!grid) return;
    for (const auto& tile : dungeon.Props()) {
        if (tile->Name() != kTileName) continue;
        Mesh& mesh = tile->Get<MeshRenderer>()->OwnMesh();
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 point = tile->ToWorld(mesh.positions[i]);
            mesh.paint[i] = kWhite.Shaded(FloorShade(point, DistanceToWall(*grid, tile->Position(), point)));
        }
        mesh.Changed();
    }
}

}  // namespace ember
