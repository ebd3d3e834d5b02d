#include "content/world/floor_cover.h"

#include <algorithm>
#include <vector>

#include "content/world/floor_shading.h"
#include "content/world/props.h"
#include "platform/render/ground_cover.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The prop that lies under the whole level, as lava or deep water.
constexpr const char* kDepthsName = "depths";
// The arena's squares, in metres.
constexpr float kArenaSquare = 1.5f;
// How far the depths reach beyond the floor: the picture shows some 34 m past the floor's edge towards its top corners
// at 16:9, more on a wider window.
constexpr float kDepthsBeyondFloor = 60;

GroundCover& AddCover(Entity& items, Vec2 origin, float side) {
    return items.AddChild("GroundCover").Add<GroundCover>(origin, side);
}

// In the cover's space.
Bounds CoverBounds(const GroundCover& cover, const MeshRenderer& renderer) {
    const Mat4 toCover = glm::inverse(cover.GetEntity().WorldMatrix()) * renderer.GetEntity().WorldMatrix();
    return renderer.mesh->LocalBounds().Transformed(toCover);
}

// A sheet of one size ran out under the long floors, and the lava stopped at their ends in a straight line across the
// fog. The sheet grows about its middle, so that its surface stays where it was under the floor.
void Spread(MeshRenderer& plane, const Bounds& floor) {
    const Bounds under = floor.Transformed(glm::inverse(plane.GetEntity().WorldMatrix()));
    const Bounds sheet = plane.mesh->LocalBounds();
    const float half = std::max({-under.min.x, under.max.x, -under.min.z, under.max.z}) + kDepthsBeyondFloor;
    if (std::min({-sheet.min.x, sheet.max.x, -sheet.min.z, sheet.max.z}) >= half) return;
    plane.mesh = FloorTileMesh(2 * half, 2 * half);
}

// Every static mesh of the level may be hidden, and loses what lies below the depths; the depths reach well beyond the
// floor and are cut along the cover's grid once the floor is in it.
void Conceal(const std::vector<Ref<Entity>>& things, GroundCover& cover, const Bounds& floor) {
    std::vector<Ref<MeshRenderer>> depths, others;
    for (const Ref<Entity>& thing : things) {
        const Ref<MeshRenderer> renderer = thing ? thing->Get<MeshRenderer>() : Ref<MeshRenderer>();
        if (!renderer || !renderer->mesh || renderer.As<SkinnedRenderer>()) continue;
        (thing->Name() == kDepthsName ? depths : others).push_back(renderer);
    }
    for (const Ref<MeshRenderer>& plane : depths) {
        if (!floor.IsEmpty()) Spread(*plane, floor);
        cover.LayUnder(*plane);
    }
    for (const Ref<MeshRenderer>& renderer : others) {
        renderer->cover = cover;
        cover.DropSunken(*renderer);
    }
}

}  // namespace

void FloorCover::OnPostDungeonBuild(Dungeon& dungeon, const DungeonModel&) {
    std::vector<Ref<MeshRenderer>> tiles;
    for (const Ref<Entity>& prop : dungeon.Props()) {
        const Ref<MeshRenderer> renderer =
            prop && prop->Name() == FloorShading::kTileName ? prop->Get<MeshRenderer>() : Ref<MeshRenderer>();
        if (renderer && renderer->mesh) tiles.push_back(renderer);
    }
    if (tiles.empty() || !dungeon.propParent) return;

    const Bounds first = tiles.front()->mesh->LocalBounds().Transformed(tiles.front()->GetEntity().WorldMatrix());
    GroundCover& cover =
        AddCover(*dungeon.propParent, {first.min.x, first.min.z}, (first.max.x - first.min.x) / kSquaresPerTile);
    holder = cover.GetEntity();
    Bounds floor;
    for (const Ref<MeshRenderer>& tile : tiles) {
        floor.Include(tile->WorldBounds());
        const Bounds square = CoverBounds(cover, *tile);
        cover.Add({square.min.x, square.min.z}, {square.max.x, square.max.z}, square.max.y, tile->GetEntity().Layer());
    }
    Conceal(dungeon.Props(), cover, floor);
}

void FloorCover::OnDungeonDestroyed(Dungeon&) {
    if (holder) holder->Destroy();
}

void CoverArena(Entity& items, float radius) {
    const auto floor = items.Find("Floor")->Get<MeshRenderer>();
    GroundCover& cover = AddCover(items, Vec2(0), kArenaSquare);
    const float height = CoverBounds(cover, *floor).max.y;
    const int reach = static_cast<int>(radius / kArenaSquare) + 1;
    for (int z = -reach; z < reach; ++z) {
        for (int x = -reach; x < reach; ++x) {
            const Vec2 low = Vec2(x, z) * kArenaSquare, high = low + kArenaSquare;
            if (glm::length(glm::max(glm::abs(low), glm::abs(high))) <= radius)
                cover.Add(low, high, height, floor->GetEntity().Layer());
        }
    }
    Conceal(items.Children(), cover, floor->WorldBounds());
}

}  // namespace ember
