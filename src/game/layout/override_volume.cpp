/*
 * Puts a theme volume over the dead-end rooms each time a layout is built. A build first clears
 * the last one's volumes, then finds the two rooms to spare, then decorates the remaining dead
 * ends. DecorateRoom lists each volume in managedVolumes, through which the next build or the
 * dungeon's end destroys it.
 */
#include "game/layout/override_volume.h"

#include <tuple>

#include "platform/scene/entity.h"

namespace ember {

void OverrideVolume::OnPostDungeonLayoutBuild(Dungeon& dungeon, const DungeonModel& model) {
    DestroyManagedVolumes();
    const GridModel* grid = AsGrid(&model);
    if (!grid) return;
    FindStartEndRooms(*grid, StartCell, EndCell);
    for (const GridCell& cell : grid->Cells()) {
        const bool deadEnd = cell.kind == CellKind::Room && cell.adjacent.size() == 1;
        // Cells are compared by address, so both pointers must lead into this grid's own list.
        if (deadEnd && &cell != StartCell && &cell != EndCell) DecorateRoom(dungeon, *grid, &cell, TreasureRoomTheme);
    }
}

void OverrideVolume::OnDungeonDestroyed(Dungeon&) {
    DestroyManagedVolumes();
    StartCell = EndCell = nullptr;
}

void OverrideVolume::DestroyManagedVolumes() {
    // At once, or they would still claim their rooms in the build that follows.
    for (const auto& volume : managedVolumes) {
        if (volume) volume->DestroyNow();
    }
    managedVolumes.clear();
}

void OverrideVolume::FindStartEndRooms(const GridModel& gridModel, const GridCell*& spawnCell,
                                       const GridCell*& finalBossCell) {
    // Cleared first: with no furthest pair both stay null, and no dead end is spared.
    spawnCell = finalBossCell = nullptr;
    if (const auto rooms = gridModel.FurthestRooms()) std::tie(spawnCell, finalBossCell) = *rooms;
}

void OverrideVolume::DecorateRoom(Dungeon& dungeon, const GridModel& gridModel, const GridCell* cell,
                                  const ThemePtr& theme) {
    constexpr float kVolumeHeight = 5;
    if (!cell || !theme) return;
    const Vec3 size = Vec3(cell->bounds.size) * gridModel.CellSize();
    // Bounds count tiles from a corner, hence the half size. A room 4 tiles wide at tile 2, with
    // 4-unit tiles, is centred on x = 8 + 8 = 16.
    Entity& copy = Instantiate(themeVolumeTemplate, Vec3(cell->bounds.location) * gridModel.CellSize() + size * 0.5f);
    copy.SetLocalScale({size.x, kVolumeHeight, size.z});
    const auto volume = copy.Get<ThemeVolume>();
    volume->dungeon = dungeon;
    volume->theme = theme;
    managedVolumes.emplace_back(copy);
}

}  // namespace ember
