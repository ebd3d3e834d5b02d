// The two roads to a playable level: a floor built from its seed, and an arena loaded on top of the game's scene.

#include <fmt/format.h>

#include "allies/friend_base.h"
#include "allies/porter_base.h"
#include "enemies/enemy_spawner.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/wave_manager.h"
#include "enemies/waypoint_generator.h"
#include "game/build_stopwatch.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/minimap/minimap_generator.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/sound/ui_sound.h"
#include "game/text/floor_name.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/memory.h"
#include "platform/dungeon/dungeon.h"
#include "platform/render/rehearsal.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ad_mob.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

constexpr int kLastLevelWithoutAds = 10;
constexpr int kMaxBuildAttempts = 50;
constexpr float kShareOfEnemiesToKill = 0.85f;

}  // namespace

void Gamemanager::Build() {
    Log::Debug("Building level {}", CurrentLevel());
    bStartGame = false;
    Hero::Instance()->ResetData();
    nGoldInDungeon = 0;
    nSPInDungeon = 0;
    for (const auto& enemy : FindEntity("Enemies")->Children()) enemy->SetActive(false);

    currentGameMode = IsArenaLevel(CurrentLevel()) ? GameMode_Wave : GameMode_Floor;
    Start(currentGameMode == GameMode_Wave ? LoadWaveLevel() : RebuildDungeonLevel());
}

Routine Gamemanager::RebuildDungeonLevel() {
    miniMap->GetEntity().Find("WaveMode")->SetActive(false);
    co_await BeginLoading();
    BuildStopwatch watch;

    CreateDungeon();
    NameLevelOnMinimap(DungeonName[nSelectDungeonIndex]);
    dungeon->Build();
    const Vec3 worldScale = dungeon->config.worldScale;
    ScaleLevel(worldScale);
    watch.Lap("layout");
    BuildNavigationMesh();
    heroAndDKSpawner->SpawnHero(*dungeon, *dungeon->ActiveModel());
    watch.Lap("navigation");
    co_await NextFrame();

    co_await WalkFloor();
    if (!FloorIsConnected()) {
        TryAnotherFloor();
        co_return;
    }
    nFailedBuilds = 0;
    watch.Lap("path test");

    ShowProgress(0.25f, "FindDungeon");
    WayGen->waypointParent->SetActive(true);
    PopulateFloor();
    // Or the nearest group would wake now, and surround the hero behind the loading screen.
    WayGen->waypointParent->SetActive(false);
    watch.Lap("enemies");
    co_await NextFrame();

    // The lights gather their meshes in a physics step, which a few fast frames may not have held.
    co_await NextFixedStep();
    ScaleLevel(kOne);
    PaintAmbient("DungeonItems");
    PaintAmbient("TerrainMesh");
    BakeLights();
    watch.Lap("lights");
    co_await NextFrame();

    ShowProgress(0.5f, "DiscoveryDungeon");
    ScaleLevel(worldScale);
    co_await NextFrame();

    loadingAmountImage->fill = 0.55f;
    miniMap->BuildMiniMap(*dungeon);
    minimapUI->SetActive(true);
    co_await NextFrame();
    watch.Lap("minimap");

    ShowProgress(0.8f, "ReadyComplete");
    RetireTempColliders();
    GatherParty();
    co_await NextFrame();
    watch.Lap("party");

    co_await AwaitContinue();
    WayGen->waypointParent->SetActive(true);
    if (enemySpawner && enemySpawner->AllEnemyCount == 0) Start(CallBossAtOnce(dungeon));
}

Routine Gamemanager::LoadWaveLevel() {
    miniMap->GetEntity().Find("WaveMode")->SetActive(true);
    StopAllies();
    co_await BeginLoading();
    BuildStopwatch watch;

    currentWaveSceneNamae = WaveSceneNames[CurrentLevel() / kLevelsPerArena % WaveSceneNames.size()];
    Scenes::LoadOnTop(currentWaveSceneNamae);
    while (!Scenes::IsLoaded(currentWaveSceneNamae)) co_await EndOfFrame();
    const auto waves = WaveManager::Instance();
    AmbientColor = waves->ambient_color;
    waves->Init_WaveInfo();
    PaintAmbient("WaveItems");
    watch.Lap("arena");
    co_await NextFixedStep();
    co_await NextFrame();

    BakeLights();
    RetireTempColliders();
    watch.Lap("lights");
    co_await NextFrame();

    NameLevelOnMinimap("WaveMode");
    minimapUI->SetActive(true);
    ShowProgress(0.5f, "FindDungeon");
    CombineMesh("WaveItems", 60, false);
    waves->Spawn_Hero();
    GatherParty();
    watch.Lap("party");
    co_await NextFrame();

    co_await AwaitContinue();
}

Routine Gamemanager::BeginLoading() {
    StopMusic();
    StopUISound("Boss_Apear");
    Time::SetScale(0);
    SoundManager::Instance()->PauseEffectVolmue();

    // Once counted, the seconds are taken off the countdown, so that a rebuild does not count them again.
    Record().nRandomBoostSec += dungeonTimer->GetPassedTime();
    dungeonTimer->StopTimer();
    dungeonTimer->CanClearTime_Sec = dungeonTimer->TimeLeft_Sec;
    BoostManager::Instance()->StartLoadingScreen();
    BoostManager::Instance()->bPause = true;

    // Esc pressed as the last level faded out asked about a level that is gone; left open over the door, its Quit
    // would take the Enter meant for Descend.
    quitDialog->SetActive(false);
    LoadingContinueBtn->SetActive(false);
    LoadingRoot->SetActive(true);
    LocalizedLabel::Follow(*loadingTitle, [level = CurrentLevel()] { return SpacedFloorName(level); });
    // An arena has no step bar and no countdown in sight, so it gets its own advice. Its party of five and its gems
    // multiplied by the arena's level belong to the arena run alone: one met on the way down pays as a floor does.
    const bool arena = currentGameMode == GameMode_Wave;
    loadingHint->key = bWaveRun ? "Game_Wave_Hint" : arena ? "Game_Arena_Hint" : "Loading_Hint";
    loadingHint->Refresh();
    ShowProgress(0, "Equiping");
    DestroyDungeon();
    co_await NextFrame();
    ReturnFreeMemory();
    co_await FadeOut();

    Time::SetScale(1);
    Hero::Instance()->bNonAttacking = true;
    if (!Record().bNoAds && CurrentLevel() > kLastLevelWithoutAds) AdMob::Instance()->ShowImageAD();
}

void Gamemanager::TryAnotherFloor() {
    curDungeonName.clear();
    TempColliders.clear();
    if (++nFailedBuilds < kMaxBuildAttempts) {
        Build();
    } else {
        Log::Error("Level {} has no way to its boss in any of {} layouts", CurrentLevel(), nFailedBuilds);
        GoCharacterSelect();
    }
}

void Gamemanager::PopulateFloor() {
    WayGen->BuildWaypoints(*dungeon->ActiveModel(), dungeon->Markers(), heroAndDKSpawner->startPosition,
                           heroAndDKSpawner->endPosition, dungeon->config.worldScale);
    enemySpawner = dungeon->Sibling<EnemySpawner>();
    if (!enemySpawner) return;
    enemySpawner->BuildEnemy();
    heroAndDKSpawner->SpawnDK();
    heroAndDKSpawner->SpawnGuardian();
    stepBar->GetEntity().SetActive(true);
    stepBar->ResetStepBar(std::max(1, ToInt(enemySpawner->AllEnemyCount * kShareOfEnemiesToKill)));
}

// For a floor on which no kill could call the boss.
Routine Gamemanager::CallBossAtOnce(Ref<Dungeon> floor) {
    while (floor && !bStartGame) co_await NextFrame();
    if (floor) IncreaseStepBar();
}

void Gamemanager::GatherParty() {
    const auto hero = Hero::Instance();
    for (const Ref<FriendBase>& member : listFriend)
        if (member) member->Warp(hero->GetAroundPoint(member->GetPostion()));
    if (porter) porter->Warp(hero->GetAroundPoint(Hero::kPorterPoint));
    hero->SummonSpawn();
}

Routine Gamemanager::AwaitContinue() {
    Rehearsal::Ask({[](Material& material) { material.main.texture = Texture::Load("frozen"); },
                    [](Material& material) {
                        material.shader = Shader::Dissolve;
                        material.dissolve.texture = Texture::Load("dissolve");
                    }});
    // Its track is read now, since reading it as the title shows would stall that frame.
    if (currentGameMode == GameMode_Floor) FloorMusic().Get<SoundSource>()->Prepare();
    ShowProgress(1, "TabContinue");
    minimapPlayerMask->SetActive(true);
    BoostManager::Instance()->EndLoadingScreen();
    LoadingContinueBtn->SetActive(true);
    while (LoadingContinueBtn->IsActiveSelf()) co_await NextFrame();
    SoundManager::Instance()->UnPauseEffectVolmue();
}

void Gamemanager::ShowProgress(float fill, const char* stepKey) {
    loadingAmountImage->fill = fill;
    LocalizedLabel::Follow(*loadingText, stepKey);
}

void Gamemanager::NameLevelOnMinimap(const std::string& nameKey) {
    LocalizedLabel::Follow(*minimapFloorInfo, [nameKey, level = CurrentLevel()] {
        return fmt::format("{} {}{}", LocalizationText::GetText(nameKey), level,
                           LocalizationText::GetText("Game_Die_Floor"));
    });
}

}  // namespace ember
