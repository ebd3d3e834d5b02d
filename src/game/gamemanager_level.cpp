#include "enemies/enemy_top_bar.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/wave_manager.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/minimap/minimap_markers.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "game/title.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "platform/render/camera_shake.h"
#include "platform/render/lighting.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"
#include "ui/windows/step_bar.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

constexpr int kCloudTutorialLevel = 11;
constexpr float kBannerSeconds = 4;
constexpr float kDippedLight = 0.45f;

Routine RunDueTutorials(bool challenge) {
    const auto tutorials = Tutorials::Instance();
    if (!Record().bTutorial_Movement) co_await tutorials->_Start_Tuto_Movement();
    if (challenge && !Record().bTutorial_LevelSelect) co_await tutorials->_Start_Tuto_LevelSelect();
    if (!Record().bTutorial_Cloud && CurrentLevel() >= kCloudTutorialLevel) co_await tutorials->_Start_Tuto_CloudSave();
}

// An alarm is news of its moment: it goes as the defeat window comes, which it would stand over, and stays away. It
// goes as well when its level is torn down, which closes it (EndAlarms).
Routine ShowBanner(Ref<ui::Tween> banner) {
    const Gamemanager& game = *Gamemanager::Instance();
    if (game.DefeatShows()) co_return;
    banner->Open();
    PlayUISound("Boss_Apear");
    for (float shown = 0; shown < kBannerSeconds && banner->IsOpen() && !game.DefeatShows(); shown += Time::Delta())
        co_await NextFrame();
    banner->Close();
}

void Activate(ResultWindow& window) {
    window.ParentNode->SetActive(true);
    window.GetEntity().SetActive(true);
}

}  // namespace

void Gamemanager::LoadEndAndContinue() {
    LogFirstAttempt("EnterLevel", CurrentLevel());
    LoadingContinueBtn->SetActive(false);  // the build has been waiting for this
    Start(_LoadEndAndContinue());
}

Routine Gamemanager::_LoadEndAndContinue() {
    // The last level's title may still be coming in when the player leaves it at once; it must not bring the mode
    // buttons back over this load, nor close this level's banner early. Its banner goes with it, and does not stand
    // under this level's first lessons with the last level's name.
    StopRoutine("TitleTween");
    title->EndTween->Snap(false);
    title->ChallangeTween->Snap(false);
    RootModeButton->SetActive(false);
    // Set now, since a lesson of this level's start may show the row before the title does.
    ChalangeModeButton->SetActive(!bChalangeMode);
    ButtonLevelSelector->interactable = false;
    co_await FadeIn();
    if (bWaveRun) WaveManager::Instance()->CreateMercendary();
    LoadingRoot->SetActive(false);
    co_await FadeOut();
    Start("TitleTween", TitleTween());
}

Routine Gamemanager::TitleTween() {
    co_await RunDueTutorials(bChalangeMode);
    BeginPlay();
    // The mode buttons come back as the hero can act, so that their keys answer while the floor's name comes in.
    RootModeButton->SetActive(true);
    ButtonLevelSelector->interactable = true;

    const bool onFloor = currentGameMode == GameMode_Floor;
    LocalizedLabel::Follow(*title->textDungeonName, onFloor ? DungeonName.at(nSelectDungeonIndex) : "WaveMode");
    LocalizedLabel::Follow(*title->textFloor, "Game_Die_Floor", std::to_string(CurrentLevel()));
    title->EndTween->Snap(true);
    title->StartTween->Snap(false);
    title->StartTween->Open();
    if (onFloor) FloorMusic().SetActive(true);

    co_await Seconds(1);
    bStartGame = true;
    if (bChalangeMode) title->ChallangeTween->Open();
    co_await Seconds(1);
    title->ChallangeTween->Close();
    co_await Seconds(0.4f);
    title->EndTween->Close();
}

void Gamemanager::BeginPlay() {
    dungeonTimer->StartTimer(kLevelSeconds);
    if (currentGameMode == GameMode_Wave) {
        dungeonTimer->HideTimer();  // the arena shows its own timeline
        WaveManager::Instance()->StartWave();
    }
    Hero::Instance()->bNonAttacking = false;
    // A skill key kept down through the door casts now; a held attack is taken up by the idle hero himself.
    Hero::Instance()->PressHeldSkill();

    const auto boosts = BoostManager::Instance();
    if (std::exchange(bClickBuyBoostPack, false)) {
        boosts->OpenBoostShop();
        OpenMenuWindow();
    }
    boosts->bPause = false;
}

void Gamemanager::IncreaseStepBar() {
    if (currentGameMode != GameMode_Wave) stepBar->IncreaseStep();
}

void Gamemanager::DungeonKeeper_Gen() {
    Start(DKGen());
    Start(DKGen_Light());
}

Routine Gamemanager::DKGen() {
    heroAndDKSpawner->ShowDK();
    minimapEnemy->trackingTransform = heroAndDKSpawner->DKEnemy;
    minimapEnemy->GetEntity().SetActive(true);
    Start(ShowKeeperBar(heroAndDKSpawner->DKEnemy));
    if (currentGameMode != GameMode_Floor) co_return;
    StopMusic();
    co_await ShowBanner(DKAppearText);
}

// A frame later, once the keeper has started and its HP is filled.
Routine Gamemanager::ShowKeeperBar(Ref<EnemyBase> keeper) {
    co_await NextFrame();
    EnemyTopBar::Instance()->ShowKeeper(keeper);
}

Routine Gamemanager::DKGen_Light() {
    // A second dip would take the dimmed light for the normal one, and leave it so.
    if (lightBeforeDip) co_return;
    Color& ambient = Global<Lighting>().ambient;
    const Color normal = lightBeforeDip.emplace(ambient);
    for (float factor = 1; factor >= kDippedLight;) {
        factor -= Time::Delta();
        ambient = normal * factor;
        co_await NextFrame();
    }
    co_await Seconds(1);
    for (float factor = kDippedLight; factor < 1;) {
        factor = std::min(factor + Time::Delta(), 1.0f);
        ambient = normal * factor;
        co_await NextFrame();
    }
    lightBeforeDip.reset();
}

void Gamemanager::Black_Light() {
    Start(DKGen_Light());
}

void Gamemanager::WaveSpawn() {
    Start(_WaveSpawn());
}

Routine Gamemanager::_WaveSpawn() {
    Start(DKGen_Light());
    ShakeCamera({.magnitude = 2,
                 .roughness = 5,
                 .fadeIn = 0.1f,
                 .fadeOut = 1.5f,
                 .positionInfluence = {0.15f, 0.3f, 0.15f},
                 .rotationInfluence = {0.5f, 0.35f, 0.5f}});
    co_await ShowBanner(WaveText);
}

void Gamemanager::EnterExitPortal() {
    if (!bWaveRun) return OpenLevelResultWindow();
    if (Hero::Instance()->bDie) return;
    RetireHero();
    Activate(*WavelevelResultWindow);
    WavelevelResultWindow->Open();
}

void Gamemanager::OpenLevelResultWindow() {
    const auto hero = Hero::Instance();
    if (hero->bDie) return;
    // Cleared after a time-out still counts as passed, though the result pays nothing.
    MarkLevelPassed(CurrentLevel());
    RetireHero();
    Activate(*FloorlevelResultWindow);
    FloorlevelResultWindow->Open();
}

void Gamemanager::CloseLevelResultWindow() {
    FloorlevelResultWindow->Close();
}

// Time runs on under a result window, so the hero is taken out of the fight instead.
void Gamemanager::RetireHero() {
    const auto hero = Hero::Instance();
    hero->CombatEnemies.clear();
    hero->DisableAllWeaponColl();
    hero->GetEntity().SetLayer("GSW");
    hero->bNonAttacking = true;
    ShowPlayInterface(false);
}

}  // namespace ember
