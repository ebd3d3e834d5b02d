#include "enemies/wave_manager.h"

#include <algorithm>
#include <climits>

#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "enemies/enemy_base.h"
#include "enemies/relic_drop.h"
#include "enemies/spawn_enemy_portal.h"
#include "enemies/surroundings.h"
#include "enemies/wave_progress.h"
#include "game/dungeon_timer.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/minimap/minimap_markers.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_base.h"
#include "items/treasure_box.h"
#include "platform/core/draw.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

constexpr int kFirstPhaseSecond = 3;
// The first arenas open fewer portals than their groups have places for.
int MostPortals(int level, int phase) {
    if (phase == WaveManager::kPhases) return level < 20 ? 1 : 2;
    switch (level) {
        case 5: return 1;
        case 10:
        case 15: return 2;
        default: return INT_MAX;
    }
}

}  // namespace

Ref<WaveManager> WaveManager::Instance() {
    return FindSingleton<WaveManager>();
}

void WaveManager::Init_WaveInfo() {
    ProgressBar = Gamemanager::Instance()->Canvas_Overlay->Find("WaveProgress")->Get<WaveProgress>();
    ProgressBar->Reset();
    currentTimeSec = 0;
    currentPhase = 0;
    spawnEnemies.clear();
    bPause = false;
    for (int phase = 1; phase <= kPhases; ++phase) phaseInfo.push_back({phase, phase == 1 ? kFirstPhaseSecond : 0});
    LevelNode("Enemies")->SetActive(true);
    CreateChest();
    // The portals bring every kind in play, and most levels reach their arena from a floor of other kinds.
    std::vector<Template> kinds = enemy_melee_prefabs;
    for (const auto* names : {&UniqueMonList, &DKNameList})
        for (const std::string& name : *names) kinds.push_back(EnemyTemplate(name));
    ForeseeEnemies(kinds);
}

void WaveManager::CreateChest() {
    BomulBox = CreateEpicChest(dummy_chest->Position(), 135);
    BomulBox->Get<TreasureBox>()->boxType = TreasureBox::Box_Wave;
    BomulBox->SetLocalScale({0.7f, 0.6f, 0.6f}).SetActive(false);
}

void WaveManager::Spawn_Hero() {
    if (const Ref<Hero> hero = Hero::Instance()) hero->GetEntity().SetPosition(dummy_start->Position());
}

void WaveManager::StartWave() {
    Start(processWave());
}

void WaveManager::EndWaveMode() {
    // The arena is unloaded only at the end of the frame, and nothing may come out of it meanwhile.
    StopAllRoutines();
    WavePortals->SetActive(false);
    if (ProgressBar) ProgressBar->GetEntity().SetActive(false);
    for (const char* dots : {"MiniMap/WaveMode/Enemies", "MiniMap/WaveMode/EnemyPortals"})
        LevelNode(dots)->Get<Pool>()->DisableAll();
}

// A pause is waited out as the level's countdown waits it out, discarding the second that was running, so that the
// two keep the same seconds: ahead of the countdown, the timeline would end the fight while time was still left.
Routine WaveManager::processWave() {
    for (;;) {
        while (bPause) co_await NextFrame();
        co_await Seconds(1);
        if (bPause) continue;
        ++currentTimeSec;
        ProgressBar->SetFill(static_cast<float>(currentTimeSec) / Gamemanager::kLevelSeconds);
        // The level's countdown decides what running out of time means.
        if (currentTimeSec >= Gamemanager::kLevelSeconds) co_return;

        if (GetNumEnemy(currentPhase) > 0 || !GetEndSpawn(currentPhase)) continue;
        if (currentPhase == kPhases) break;
        if (currentTimeSec >= GetPhaseInfo(currentPhase + 1)->nSpawnSec) OpenNextPhase();
    }
    ClearWave();
}

void WaveManager::OpenNextPhase() {
    Spawn_Enemy(*GetPhaseInfo(currentPhase + 1));
    ++currentPhase;
    ProgressBar->GetEntity().SetActive(true);
    MovePhase(currentPhase);
}

const _WavePhaseInfo* WaveManager::GetPhaseInfo(int nPhase) const {
    const auto found = std::ranges::find(phaseInfo, nPhase, &_WavePhaseInfo::nPhase);
    return found == phaseInfo.end() ? nullptr : &*found;
}

int WaveManager::GetNumEnemy(int nPhase) {
    std::erase_if(spawnEnemies, [](const Ref<EnemyBase>& enemy) { return !enemy || enemy->IsDead(); });
    return static_cast<int>(
        std::ranges::count_if(spawnEnemies, [&](const Ref<EnemyBase>& enemy) { return enemy->wave_phase <= nPhase; }));
}

bool WaveManager::GetEndSpawn(int nPhase) const {
    return std::ranges::none_of(WavePortals->GetAllInChildren<SpawnEnemyPortal>(),
                                [&](const Ref<SpawnEnemyPortal>& portal) { return portal->phase <= nPhase; });
}

void WaveManager::Spawn_Enemy(const _WavePhaseInfo& phaseinfo) {
    const Ref<Entity> group = DrawFrom(dummy_portals->Children());
    Gamemanager::Instance()->WaveSpawn();
    const int count = std::min(group->ChildCount(), MostPortals(CurrentLevel(), phaseinfo.nPhase));
    for (int i = 0; i < count; ++i) {
        Entity& portal = Instantiate(enemyPortalprefab, group->Child(i).Position(), kNoRotation, WavePortals);
        portal.Get<SpawnEnemyPortal>()->Spawn(phaseinfo.nPhase);
    }
}

void WaveManager::MovePhase(int nPhase) {
    Start(ProgressBar->_MovePhase(nPhase));
    Start(ProgressBar->_MoveZeroPhase(nPhase, this));
}

void WaveManager::ClearWave() {
    Start(_ClearWave());
}

Routine WaveManager::_ClearWave() {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    game->dungeonTimer->StopTimer();
    if (game->bChalangeMode)
        RecordChallengeFloor();
    else
        BomulBox->SetActive(true);
    Instantiate(ExitPortal, dummy_exitportal->Position()).SetName("ExitPortal");
    PlayVictorySound();

    co_await Seconds(0.5f);
    StopBossTheme();
    game->WaveExitPortalMinimap->trackingTransform = nullptr;
    game->WaveExitPortalMinimap->GetEntity().SetLocalPosition(dummy_exitportal->Position()).SetActive(true);
    // What the bosses held back falls by the way out, in a challenge run or not.
    co_await DropHeldBackItems(dummy_exitportal, LateRelics::AtTheSpot);
}

void WaveManager::CreateMercendary() {
    auto& party = Gamemanager::Instance()->listFriend;
    for (const Ref<Entity>& follower : LevelNode("Friends")->Children()) follower->Destroy();
    party.clear();

    for (const ItemPtr& item : Record().MyMercenaryList) {
        if (!item->InWaveParty() || std::ssize(party) == kWavePartySize) continue;
        const Ref<FriendBase> mercenary = Mercenary::SpawnFollower(item, *LevelNode("WaveFriends"));
        if (!mercenary) continue;
        mercenary->nPosition = static_cast<int>(party.size());
        mercenary->Warp(Hero::Instance()->GetAroundPoint(mercenary->nPosition));
        party.push_back(mercenary);
    }
}

}  // namespace ember
