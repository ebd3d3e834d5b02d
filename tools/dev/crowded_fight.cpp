/*
 * Fills the party with every kind of ally and keeps the hero fighting for a set time, to load the
 * game heavily. Both functions act on the current world's hero and record, so a level must be
 * running.
 */
#include "dev/crowded_fight.h"

#include "allies/drone_base.h"
#include "allies/mercenary.h"
#include "dev/ally_tools.h"
#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/fighter.h"
#include "dev/pilot/hands.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"

namespace ember {
namespace {

constexpr int kPorterUpgraded = 1;

}  // namespace

void GatherEveryAlly() {
    Record().nNumCanMerc = Mercenary::kPartySlots;
    for (int kind = 0; kind < Mercenary::kPartySlots; ++kind) Mercenary::Instance()->EquipMerc(HireMercenary(kind));
    Record().nPorterType = kPorterUpgraded;
    Gamemanager::Instance()->CreatePorter(kPorterUpgraded, true);
    Hero::Instance()->Summons_Omni();
    Hero::Instance()->drone->Summon();
}

void FightUnhurt(Driver& driver, float seconds, const std::function<void()>& eachFrame) {
    Hands hands(driver);
    Fighter fighter(hands);
    // Runs on simulated frames: 2.5 seconds are 150 steps.
    for (int frame = 0; frame < seconds * 60; ++frame) {
        // Refilled before each step, so damage never adds up over frames.
        Hero::Instance()->RefillVitals();
        if (!HeroCanAct()) DismissWindow(hands);
        fighter.Act();
        driver.Step();
        if (eachFrame) eachFrame();
    }
    // Inputs hold until changed, so they are released before the caller plays on.
    hands.LetGo();
}

}  // namespace ember
