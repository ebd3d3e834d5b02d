/*
 * Shapes the ground around a finished layout. For each terrain sample it finds the nearest floor
 * area and turns the signed distance to its rim into a height, layer weights and a shade.
 * Distances are measured in the layout's own space; the dungeon's position goes into the terrain
 * entity alone, so the ground moves with the floor.
 */
#include "platform/dungeon/landscape.h"

#include "platform/dungeon/terrain.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The hills start this far from the floor and top out there: gentle enough never to hide it from the camera.
constexpr float kHillFoot = 1.5f;
constexpr float kHillTop = 9;

// A grid gives one box for each cell, so the ground follows its outline and steps; another kind of
// model counts as a single box.
std::vector<Bounds> FloorAreas(const DungeonModel& model) {
    const GridModel* grid = AsGrid(&model);
    if (!grid) return {model.FloorBounds()};
    std::vector<Bounds> areas;
    for (const GridCell& cell : grid->Cells()) areas.push_back(grid->FloorOf(cell));
    return areas;
}

struct NearestFloor {
    float distance = INFINITY;  // to its rim; negative on it
    float height = 0;
};

NearestFloor FindNearest(const std::vector<Bounds>& areas, Vec3 point) {
    NearestFloor nearest;
    for (const Bounds& area : areas) {
        const Vec3 beyond = glm::abs(point - area.Center()) - area.Size() * 0.5f;
        const float inside = std::max(beyond.x, beyond.z);
        // Inside, the nearest side counts; outside, the straight line to the box. A point 3 past
        // one side and 4 past the other is 5 away.
        const float distance = inside < 0 ? inside : Length(Flat(glm::max(beyond, 0.0f)));
        if (distance < nearest.distance) nearest = {distance, area.min.y};
    }
    return nearest;
}

}  // namespace

void Landscape::OnPostDungeonLayoutBuild(Dungeon& dungeon, const DungeonModel& model) {
    if (!terrain) return;
    const Bounds floor = model.FloorBounds();
    // A whole number of metres with one sample more puts the samples 1 metre apart, which lets the
    // loops use x and z as metres. A floor of 30 by 42 with a margin of 20 gives a side of 82 and
    // 83 samples.
    const float side = std::ceil(std::max(floor.Size().x, floor.Size().z) + 2 * margin);
    const Vec3 corner = Flat(floor.Center() - side * 0.5f);
    terrain->GetEntity().SetPosition(dungeon.Position() + corner);
    terrain->Reset(side, ToInt(side) + 1);

    const std::vector<Bounds> areas = FloorAreas(model);
    for (int z = 0; z < terrain->Resolution(); ++z) {
        for (int x = 0; x < terrain->Resolution(); ++x) {
            const Vec3 point = corner + Vec3(x, 0, z);
            const NearestFloor nearest = FindNearest(areas, point);
            const float rough = noise({point.x, point.z}) - 0.5f;
            const float rise = glm::smoothstep(kHillFoot, kHillTop, nearest.distance);
            // Without noise the paving is full 1.4 metres inside the rim and gone at the rim.
            // Capping the depth at -2.4 lets strong noise, from about 0.14 above its middle, break
            // the paving even in the centre of a wide floor.
            const float paved = 1 - glm::smoothstep(-0.7f, 0.7f, std::max(nearest.distance, -2.4f) + 0.7f + rough * 7);
            const float high = glm::smoothstep(0.55f, 0.8f, rise + rough);
            // The three weights add up to 1 for every value of paved and high.
            terrain->At(x, z) = {
                .height = nearest.height + rise * hillHeight * (1 + rough * 1.5f),
                .weights = Vec4(paved, (1 - paved) * (1 - high), (1 - paved) * high, 0),
                .shade = 1 - 0.5f * glm::smoothstep(-1.8f, 1.5f, nearest.distance),
            };
        }
    }
}

}  // namespace ember
