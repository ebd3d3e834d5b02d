/*
 * Decides whether a theme's prop may stand at a marker, judging by the marker's tile or cell, by
 * the tile under the prop, or by the way the marker faces. Rules that need a grid refuse when the
 * model is not one, except FarCornerClearRule, which then accepts.
 */
#include "game/layout/selection_rules.h"

#include "platform/core/random.h"
#include "platform/dungeon/grid_model.h"
#include "platform/dungeon/marker.h"
#include "platform/dungeon/theme.h"

namespace ember {

bool AlternateSelectionRule::CanSelect(const Marker& socket, const ThemeEntry&, const Mat4&, const DungeonModel*,
                                       RandomStream&) const {
    // Tile (3, 4) sums to 7 and is refused, (3, 5) to 8 and is accepted. Comparing with 0 also
    // suits negative sums, as -3 % 2 is -1.
    return (socket.gridPosition.x + socket.gridPosition.z) % 2 == 0;
}

bool RoomSelectionRule::CanSelect(const Marker& socket, const ThemeEntry&, const Mat4&, const DungeonModel* model,
                                  RandomStream&) const {
    const GridModel* grid = AsGrid(model);
    const GridCell* cell = grid ? grid->Cell(socket.cellId) : nullptr;
    return cell && cell->kind == CellKind::Room;
}

bool NonDoorTileSelectionRule::CanSelect(const Marker&, const ThemeEntry&, const Mat4& propTransform,
                                         const DungeonModel* model, RandomStream&) const {
    const GridModel* grid = AsGrid(model);
    // Column 3 of the matrix is the prop's position, so the tile is the one under the prop, not
    // the marker's.
    return grid && !grid->TileUnder(propTransform[3]).containsDoor;
}

bool FarCornerClearRule::CanSelect(const Marker& socket, const ThemeEntry&, const Mat4&, const DungeonModel* model,
                                   RandomStream&) const {
    const GridModel* grid = AsGrid(model);
    // The x of the marker's own X axis: 1 when unturned, 0 after a quarter turn. Markers below 0.5
    // are not on the wall in question and pass.
    if (!grid || socket.transform[0].x < 0.5f) return true;
    // The wall runs along Z: its far corner lies one or two tiles on.
    const GridVector tile = socket.gridPosition;
    // For a marker at z = 7, tiles 8 and 9 must both be floor.
    return grid->TileAt(tile.x, tile.z + 1).IsFloor() && grid->TileAt(tile.x, tile.z + 2).IsFloor();
}

bool NonStairTileSelectorRule::CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4& propTransform,
                                         const DungeonModel* model, RandomStream& random) const {
    const GridModel* grid = AsGrid(model);
    return FacingRule::CanSelect(socket, prop, propTransform, model, random) && grid &&
           !grid->TileUnder(propTransform[3]).containsStair;
}

bool DirectionPairRule::CanSelect(const Marker& socket, const ThemeEntry& prop, const Mat4&, const DungeonModel*,
                                  RandomStream&) const {
    // A roll of 0.4 against an affinity of 0.3 refuses. Rolling comes before the facing test, so a
    // marker that faces the wrong way still uses up a draw.
    if (affinity == Affinity::Rolled && Random::Value() > prop.affinity) return false;
    return FacingRule::Faces(socket, validDirections);
}

}  // namespace ember
