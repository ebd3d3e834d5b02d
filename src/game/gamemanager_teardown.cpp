/*
 * Takes a level down, dungeon or arena, so that the next can be built in its place. DestroyDungeon
 * ends what is still running, removes the level's objects and empties the lists that refer to
 * them. It copes with a missing dungeon, arena scene or porter.
 */
#include "allies/friend_base.h"
#include "allies/porter_base.h"
#include "combat/object_pool.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/wave_manager.h"
#include "enemies/waypoint_generator.h"
#include "game/gamemanager.h"
#include "game/mesh_batch_controller.h"
#include "game/minimap/minimap_generator.h"
#include "game/minimap/minimap_markers.h"
#include "items/inventory.h"
#include "platform/dungeon/dungeon.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/scenes.h"
#include "platform/ui/tween.h"
#include "ui/windows/step_bar.h"

namespace ember {

void Gamemanager::DestroyDungeon() {
    Inventory::Instance()->scroll_Items.clear();
    Inventory::Instance()->scroll_LevelUPItems.clear();
    delayDropItems.clear();
    stepBar->GetEntity().SetActive(false);
    EndAlarms();

    if (dungeon) dungeon->DestroyDungeon();
    if (!currentWaveSceneNamae.empty() && Scenes::IsLoaded(currentWaveSceneNamae)) {
        // The wave mode is ended while its scene is still loaded; the name is cleared afterwards
        // even if no scene was.
        WaveManager::Instance()->EndWaveMode();
        Scenes::Unload(currentWaveSceneNamae);
    }
    currentWaveSceneNamae.clear();

    StopAllies();
    if (porter) porter->LetGather(true);

    minimapEnemy->GetEntity().SetActive(false);
    WaveExitPortalMinimap->GetEntity().SetActive(false);
    minimapPlayerMask->SetActive(false);
    heroAndDKSpawner->DestroyAll();
    miniMap->DestroyDungeon();
    MeshBatchController::Instance()->DestroyCombineObjects();
    WayGen->DestroyAllWaypoints();
    // The handle is zeroed as it is handed over, so a second teardown cannot remove the same mesh
    // again.
    Navigation::RemoveMesh(std::exchange(MeshDataInstance, 0));
    DestroyOldEnemies();
    ScaleLevel(kOne);

    const auto items = FindEntity("DungeonItems");
    for (const auto& leftover : {FindEntity("ExitPortal"), items->Find("EpicBox"), items->Find("Guadians")}) {
        if (leftover) leftover->Destroy();
    }
    ObjectPool::Instance()->AllDisablePoolObject();
    DropFotunes.clear();
    DropItems.clear();
    if (dungeon) dungeon->GetEntity().Destroy();
    pointlight.clear();
    ColliDropedItem.clear();
    RemovingToolTip.clear();
    // With both lists empty, a running cSortTooltip ends at its next pass. Clearing the flag
    // already lets an item touched before then start a new routine, where SortColliDropedItem
    // would otherwise take the old one to be still at work.
    SortTooltipRoutine = false;
}

// The keeper's call and a wave's opening hold their banner for four seconds of play, which would otherwise run on into
// the next level, over its name and with its keeper still asleep.
void Gamemanager::EndAlarms() {
    // Snapping a banner shut also ends the ShowBanner routine waiting on it, whose loop runs only
    // while the banner is open.
    for (const Ref<ui::Tween>& alarm : {DKAppearText, WaveText}) alarm->Snap(false);
}

void Gamemanager::StopAllies() {
    for (const auto& ally : listFriend) {
        if (ally) ally->Stop();
    }
}

void Gamemanager::DestroyOldEnemies() {
    for (const auto& enemy : FindEntity("Enemies")->Children()) enemy->Destroy();
}

void Gamemanager::DestoryLevelData() {
    Start(DestroyData());
}

// Lasts one frame beyond the teardown for whoever awaits it; DestoryLevelData starts it without
// waiting.
Routine Gamemanager::DestroyData() {
    DestroyDungeon();
    co_await NextFrame();
}

}  // namespace ember
