#pragma once

#include <gtest/gtest.h>

#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/title.h"
#include "hero/hero.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"
#include "platform/ui/tween.h"

namespace ember {

// The real game, with a hero who has seen every tutorial standing at the start of a level.
class LevelTest : public testing::Test {
protected:
    void Begin(int level) {
        SavePreparedRecord(level);
        EnterLevel(driver);
        driver.Wait(2);  // the floor's name has nearly gone
    }

    static Gamemanager& Manager() { return *Gamemanager::Instance(); }

    // Every banner that can cross play at once: the new skills', the keeper's and the arena's alarms, the floor's name.
    static void OpenEveryBanner() {
        Gamemanager& game = Manager();
        game.Lv5Open->GetEntity().Parent()->SetActive(true);
        for (const Ref<ui::Tween>& banner :
             {game.Lv5Open, game.DKAppearText, game.WaveText, game.title->EndTween, game.title->StartTween})
            banner->Open();
    }
    static Hero& TheHero() { return *Hero::Instance(); }

    // For tests of what follows a level, and not of the fight.
    static void MakeHeroMighty() {
        for (const ItemPtr& item : Record().MyEquipedList) {
            if (item->ItemType == eItemType_Weapon) item->nWeaponDmgMin = item->nWeaponDmgMax = 100'000;
            item->fAddHPbyLevel = 10'000;
        }
        MyInfo::Instance().UpdateStat();
        TheHero().RefillVitals();
    }

    void KillHero() {
        Record().stat.fCurHP = Record().stat.fDestHP = 0;
        TheHero().Die();
        driver.Until("DiePanel");
    }

    void EnterPortal() {
        Instantiate(LoadTemplate("Dungeons/ExitPortal"), TheHero().Position()).SetName("ExitPortal");
        driver.TapWhenReady("NextLevelButton");
    }

    void ExpectPlay() { EXPECT_TRUE(driver.WaitUntil(HeroCanAct, 10)); }

    // Goes through level 1's door by keys and stops at the hero's first moments, while the floor's name still comes in.
    void EnterWhileTheFloorsNameComesIn() {
        SavePreparedRecord(1);
        for (int presses = 0; !driver.IsVisible("Loading_Descend"); ++presses) {
            ASSERT_LT(presses, 300) << "no floor's door";
            driver.PressKey(Key::Confirm);
            driver.Wait(0.2f);
        }
        driver.TapWhenReady("Loading_Descend");
        ASSERT_TRUE(driver.WaitUntil([] { return Hero::Instance() && !Hero::Instance()->bNonAttacking; }, 10));
        driver.Wait(0.3f);
        ASSERT_TRUE(driver.IsVisible("Title/Banner")) << "the floor's name shows";
    }

    Driver driver;
};

}  // namespace ember
