/*
 * Shifts and turns props as they are placed. A ScatterRule takes the base rule's result and lets
 * its Scatter overwrite the position, the rotation or both from the builder's stream, leaving the
 * scale alone. The last two rules consult the grid instead and make no draws of their own. Since
 * the stream is shared, one draw more or less in a Scatter shifts what later draws receive.
 */
#include "game/layout/transform_rules.h"

#include <algorithm>

#include "platform/dungeon/marker.h"
#include "platform/dungeon/random_stream.h"

namespace ember {

void ScatterRule::GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform,
                               RandomStream& random, Vec3& outPosition, Quat& outRotation, Vec3& outScale) const {
    // The base goes first, so whatever a Scatter leaves alone keeps the base's value.
    TransformRule::GetTransform(socket, model, propTransform, random, outPosition, outRotation, outScale);
    Scatter(random, outPosition, outRotation);
}

void BrokenTilesTransformRule::Scatter(RandomStream& random, Vec3&, Quat& rotation) const {
    Vec3 angles;
    // One draw per statement fixes the order x, y, z. As arguments of a single call they could be
    // evaluated in any order, and a seed could look different under another compiler.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = random.Range(-maxAngle, maxAngle);
    rotation = Euler(angles);
}

void CliffTileRandomTransformer::Scatter(RandomStream& random, Vec3& position, Quat& rotation) const {
    const float half = tileWidth * 0.5f;
    // A width of 3 gives offsets from -1.5 to 1.5; y keeps the base's value.
    position.x = random.Range(-half, half);
    position.z = random.Range(-half, half);
    rotation = AngleAxis(random.Rounded(0, 360), kUp);
}

void ZFightingFixTransformRule::Scatter(RandomStream& random, Vec3& position, Quat&) const {
    // Only the direction is random: the shift is as long as movementDistance each time.
    position = random.UnitVector() * movementDistance;
}

void RandRotZTransformRule::Scatter(RandomStream& random, Vec3&, Quat& rotation) const {
    rotation = AngleAxis(random.Rounded(0, 360), kForward);
}

void RandomRotZTransformRule::Scatter(RandomStream& random, Vec3&, Quat& rotation) const {
    // Either 0 or 90 degrees, never a half turn.
    rotation = AngleAxis(90 * random.Rounded(0, 1), kForward);
}

void RandomRotY90TransformRule::Scatter(RandomStream& random, Vec3&, Quat& rotation) const {
    rotation = AngleAxis(90 * random.Rounded(0, 1), kUp);
}

void RandomRotYTransformRule::Scatter(RandomStream& random, Vec3&, Quat& rotation) const {
    // The draw is a fraction of a full turn: 0.25 gives 90 degrees.
    rotation = AngleAxis(360 * random.Next(), kUp);
}

void RandomCliffTransformRule::Scatter(RandomStream& random, Vec3& position, Quat& rotation) const {
    rotation = AngleAxis(360 * random.Next(), kUp);
    // The sideways shift is a quarter of the vertical one. The minus sign turns a drawn y of 0.6
    // into a drop of 0.6, so removing it would mirror the heights of existing seeds.
    position = random.UnitVector() * Vec3(0.25f, -1, 0.25f);
}

void DoorLookatTransformRule::GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform,
                                           RandomStream& random, Vec3& outPosition, Quat& outRotation,
                                           Vec3& outScale) const {
    TransformRule::GetTransform(socket, model, propTransform, random, outPosition, outRotation, outScale);
    const GridModel* grid = AsGrid(model);
    // Searches the other cells' neighbour lists for the marker's cell, so each prop may cost a
    // pass over the whole grid.
    const auto borders = [&](const GridCell& cell) { return std::ranges::count(cell.adjacent, socket.cellId) > 0; };
    // Replaces the base's rotation rather than adding to it.
    if (grid && std::ranges::any_of(grid->Cells(), borders)) outRotation = AngleAxis(60, kUp);
}

void ClampToGroundTransformRule::GetTransform(const Marker& socket, const DungeonModel* model,
                                              const Mat4& propTransform, RandomStream& random, Vec3& outPosition,
                                              Quat& outRotation, Vec3& outScale) const {
    TransformRule::GetTransform(socket, model, propTransform, random, outPosition, outRotation, outScale);
    const GridModel* grid = AsGrid(model);
    const Vec3 place = propTransform[3];
    if (!grid || !grid->TileUnder(place).IsFloor()) return;
    if (const GridCell* cell = grid->Cell(socket.cellId)) {
        // An offset, not a height: with the cell's floor at 6 and the prop at 5 it is 1. Off the
        // floor, or without a cell, the base's offset stands.
        outPosition.y = grid->CellSize().y * cell->bounds.location.y - place.y;
    }
}

}  // namespace ember
