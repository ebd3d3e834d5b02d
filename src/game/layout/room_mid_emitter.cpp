/*
 * Scales each cell's centre from tiles to world units and emits a marker there with the cell's
 * location and id; without a grid it emits none.
 */
#include "game/layout/room_mid_emitter.h"

namespace ember {

void RoomMidEmitter::EmitMarkers(Dungeon& builder) {
    const GridModel* grid = AsGrid(builder.ActiveModel());
    if (!grid) return;
    for (const GridCell& cell : grid->Cells()) {
        builder.EmitMarker(cell.kind == CellKind::Room ? "RoomCenter" : "CorridorCenter",
                           ComposeMatrix(cell.Centre() * grid->CellSize(), kNoRotation, kOne), cell.bounds.location,
                           cell.id);
    }
}

}  // namespace ember
