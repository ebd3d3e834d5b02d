#include "dev/pilot/pilot.h"

#include <fmt/format.h>

#include <chrono>

#include "dev/census.h"

#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/fighter.h"
#include "dev/pilot/provisions.h"
#include "enemies/enemy_spawner.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_base.h"
#include "platform/render/display.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"
#include "ui/windows/message_box.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

// The countdown stops with the boss's death, so it does not bound a level.
constexpr float kLongestLevelSeconds = 900;
constexpr float kSecondsBetweenShots = 15;

Ref<ResultWindow> OpenResult() {
    const auto manager = Gamemanager::Instance();
    if (manager->FloorlevelResultWindow->IsActiveAndEnabled()) return manager->FloorlevelResultWindow;
    if (manager->WavelevelResultWindow->IsActiveAndEnabled()) return manager->WavelevelResultWindow;
    return nullptr;
}

Ref<ui::Control> DefeatButton(const char* name) {
    for (const char* panel : {"DiePanel", "Die"})
        if (const auto button = Gamemanager::Instance()->Canvas_Overlay->Find(panel)->FindDescendant(name))
            return button->Get<ui::Control>();
    return nullptr;
}

// Notes when the step bar first reaches 80 %, 90 % and its end.
void NoteSteps(Attempt& attempt) {
    const auto manager = Gamemanager::Instance();
    const StepBar& bar = *manager->stepBar;
    if (attempt.arena || bar.nNumStepCount <= 0) return;
    attempt.steps = bar.nNumStepCount;
    attempt.placed = manager->enemySpawner ? manager->enemySpawner->AllEnemyCount : 0;
    const int now = manager->dungeonTimer->GetPassedTime();
    const float share = static_cast<float>(bar.nCurrentStep) / static_cast<float>(bar.nNumStepCount);
    if (share >= 0.8f && attempt.secondsAt80 < 0) attempt.secondsAt80 = now;
    if (share >= 0.9f && attempt.secondsAt90 < 0) attempt.secondsAt90 = now;
    if (share >= 1 && attempt.secondsAtKeeper < 0) attempt.secondsAtKeeper = now;
}

}  // namespace

Attempt Pilot::PlayLevel() {
    const auto manager = Gamemanager::Instance();
    const auto hero = Hero::Instance();
    Attempt attempt{.level = CurrentLevel(), .arena = manager->currentGameMode == GameMode_Wave};
    Fighter fighter(hands, habits);
    const float deadline = Time::RealNow() + kLongestLevelSeconds;
    float nextShot = 0;
    // Gear that raises the greatest health leaves the bar short of it until regeneration or a draught fills the gap,
    // which is no fall of the bar.
    float greatest = Record().stat.fMaxHP, shownHealth = Record().stat.fCurHP, unfilled = 0;
    // What the last level or a prepared record brought is spent before the first fight; a careful player opens the
    // menu then only when his potions run short, as after a fall.
    if (habits == Habits::Sensible || (habits == Habits::Careful && Provisions::WantsPotions())) steward.VisitMenu();
    int potions = CarriedPotions();
    float health = Record().stat.fDestHP;

    while (!OpenResult() && !hero->bTimeFail) {
        if (Time::RealNow() > deadline) throw DriverError(fmt::format("stranded on level {}", attempt.level));
        if (Time::RealNow() >= nextShot) {
            Shoot("play");
            nextShot = Time::RealNow() + kSecondsBetweenShots;
        }
        NoteSteps(attempt);
        const heroStat& stat = Record().stat;
        // The bar climbs after a heal, and fills the gap first.
        unfilled += stat.fMaxHP - std::exchange(greatest, stat.fMaxHP);
        const float lost = std::max(shownHealth - stat.fCurHP, 0.0f);
        unfilled -= std::max(stat.fCurHP - std::exchange(shownHealth, stat.fCurHP), 0.0f);
        unfilled = hero->bDie ? 0 : std::max(unfilled, 0.0f);
        const float shown = std::min(stat.fCurHP + unfilled, stat.fMaxHP);
        attempt.lowestHpPercent = std::min(attempt.lowestHpPercent, ToInt(100 * shown / stat.fMaxHP));
        // Only a draught lowers the count; what the menu buys raises it.
        const int carried = CarriedPotions();
        const bool drank = carried < potions;
        attempt.potionsDrunk += std::max(potions - carried, 0);
        potions = carried;
        // Life from hits, regeneration and levelling up.
        const float change = 100 * (stat.fDestHP - std::exchange(health, stat.fDestHP)) / stat.fMaxHP;
        // A blow in the frame of a draught is hidden in the life that the draught gives, but not in what is left.
        if (drank) attempt.hurtPercent += 100 * lost / stat.fMaxHP;
        if (change < 0 && !drank) attempt.hurtPercent -= change;
        if (change > 0 && !drank && !hero->bDie) attempt.regainedPercent += change;
        if (hero->bDie) {
            ++attempt.deaths;
            if (!TryRevival()) break;
            health = Record().stat.fDestHP;
        } else if (!HeroCanAct() || manager->MessageBox->notice_Root->IsActive()) {
            // A notice in play, such as that of a save that failed, covers the controls without stopping the game.
            hands.LetGo();
            DismissWindow(hands);
        } else if (manager->NextLevelButton->IsActive() && !fighter.IsBusy()) {
            TakePortal();
        } else if (!fighter.IsInDanger() && steward.HasUrgentWork()) {
            steward.VisitMenu();
        } else {
            steward.TakeUpClass();
            fighter.Act();
        }
        hands.driver.Step();
        if (drawEvery > 0 && ++playedFrames % drawEvery == 0) {
            Display& display = hands.driver.GetDisplay();
            const auto start = std::chrono::steady_clock::now();
            display.Draw();
            display.Finish();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (census) census->Drawn(took.count());
        }
    }
    hands.LetGo();
    hands.driver.Wait(3);
    Shoot("end");

    attempt.cleared = OpenResult() && !hero->bTimeFail;
    attempt.seconds = manager->dungeonTimer->GetPassedTime();
    attempt.potionsLeft = CarriedPotions();
    attempt.kills = fighter.Kills();
    return attempt;
}

// A video first, which costs only the time it plays, then gold.
bool Pilot::TryRevival() {
    const auto hero = Hero::Instance();
    const auto revived = [&] { return !hero->bDie; };
    hands.LetGo();
    hands.driver.WaitUntil([] { return Gamemanager::Instance()->Canvas_Overlay->Find("DiePanel")->IsActive(); }, 10);
    if (habits == Habits::Sensible && hero->nCanNumImmRevival > 0 && hands.Tap(DefeatButton("Video")) &&
        hands.driver.WaitUntil(revived, 60))
        return true;
    if (hero->nCanNumGoldRevival == 0 || Record().nMoney < Gamemanager::Instance()->numDropFortune() / 2) return false;
    hands.MustTap(DefeatButton("RStone"));
    return hands.driver.WaitUntil(revived, 10);
}

void Pilot::TakePortal() {
    steward.VisitMenu();
    hands.driver.Wait(0.2f);
    while (!HeroCanAct() && DismissWindow(hands)) hands.driver.Wait(0.2f);
    Shoot("portal");
    hands.Tap(Gamemanager::Instance()->NextLevelButton->Get<ui::Control>());
}

void Pilot::GoOn() {
    hands.MustTap(OpenResult()->NextLevelButton);
    Enter();
}

void Pilot::GoTo(int level) {
    const auto result = OpenResult();
    hands.MustTap(result ? Ref<ui::Control>(result->FloorSelectButton) : DefeatButton("anotherFloor"));
    hands.MustTap(
        Gamemanager::Instance()->levelSelector->FindDescendant(std::to_string(level))->Find("Bt")->Get<ui::Control>());
    Enter();
}

void Pilot::Enter() {
    EnterLevel(hands.driver, habits == Habits::Sensible);
}

void Pilot::Shoot(const std::string& moment) {
    if (shotFolder.empty()) return;
    hands.driver.Shot(fmt::format("{}/{:03}-level-{}-{}.png", shotFolder, ++shots, CurrentLevel(), moment));
}

}  // namespace ember
