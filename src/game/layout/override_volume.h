#pragma once

#include <vector>

#include "platform/dungeon/dungeon.h"

namespace ember {

// Makes a treasure room of every dead end but the hero's and the boss's.
class OverrideVolume : public BuildListener {
public:
    void OnPostDungeonLayoutBuild(Dungeon& dungeon, const DungeonModel& model) override;
    void OnDungeonDestroyed(Dungeon& dungeon) override;

    void DestroyManagedVolumes();
    static void FindStartEndRooms(const GridModel& gridModel, const GridCell*& spawnCell,
                                  const GridCell*& finalBossCell);
    void DecorateRoom(Dungeon& dungeon, const GridModel& gridModel, const GridCell* cell, const ThemePtr& theme);

    ThemePtr TreasureRoomTheme;
    Template themeVolumeTemplate;

    std::vector<Ref<Entity>> managedVolumes;
    // Cells of the dungeon's model, which they do not outlive.
    const GridCell* StartCell = nullptr;
    const GridCell* EndCell = nullptr;
};

}  // namespace ember
