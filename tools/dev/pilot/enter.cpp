/*
 * Brings a driven game from whichever screen it shows into a level. EnterLevel taps the confirming
 * control over and over, taking the offered boost on the way if asked, until HeroCanAct says that
 * nothing stands before play.
 */
#include "dev/pilot/enter.h"

#include "dev/driver.h"
#include "dev/pilot/hands.h"
#include "dev/registry.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

const Listed<ScriptCommand> kEnter{{"enter", [](Driver& driver, const std::string&) { EnterLevel(driver); }}};

}  // namespace

bool HeroCanAct() {
    const auto manager = Gamemanager::Instance();
    // These tests come first, because the hero and the fade image are used below without a check
    // for null.
    if (!manager || !manager->bStartGame || Time::Scale() == 0) return false;
    const auto hero = Hero::Instance();
    return !hero->bNonAttacking && !hero->bDie && !manager->FadeImage->GetEntity().IsActive();
}

bool DismissWindow(Hands& hands) {
    // Confirm is tried only where there was no back control to tap.
    return hands.Tap(Hands::ControlFor(Key::Back)) || hands.Tap(Hands::ControlFor(Key::Confirm));
}

void EnterLevel(Driver& driver, bool takeFreeBoost) {
    Hands hands(driver);
    // Real time, since the game's own clock may stand still while a window is up.
    const float deadline = Time::RealNow() + 60;
    int boostTries = takeFreeBoost ? 3 : 0;
    while (!HeroCanAct()) {
        if (Time::RealNow() > deadline) throw DriverError("no level began within a minute");
        // It swells in beside the continue button, which would take the finger first.
        const Ref<BoostManager> boosts = boostTries > 0 ? BoostManager::Instance() : nullptr;
        if (boosts && boosts->RandomBooster->IsActive()) {
            // Counted before the tap, so an offer that keeps coming back is taken three times at
            // most and then passed by.
            --boostTries;
            hands.MustTap(boosts->RandomBooster->Get<ui::Control>());
            driver.WaitUntil([&] { return !boosts->RandomBooster->IsActive(); }, 10);
            continue;
        }
        hands.Tap(Hands::ControlFor(Key::Confirm));
        driver.Wait(0.1f);
    }
}

}  // namespace ember
