/*
 * Sets a hero's level and experience by hand, settles them through AddXP and checks what follows:
 * the level, the skills unlocked, the refill, the banners and the toasts. A level costs its number
 * times 1,000, so most tests put that much or more in nXp and call AddXP(0), which adds nothing on
 * the first floors but still takes the level. Fields written straight to Record() trigger nothing
 * themselves, hence UpdateStat before a maximum or a speed is read as the starting value. The last
 * test feeds experience to a worn item instead.
 */
#include "hero/hero_health_bar.h"
#include "items/boost_manager.h"
#include "items/toasts.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/level_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <vector>

namespace ember {
namespace {

using Experience = LevelTest;

TEST_F(Experience, AKillIsScaledByFloorBoostAndRelicInThatOrder) {
    Begin(1);
    // Level 30 needs 30,000, so none of these small gains turns into a level and empties nXp
    // before it is read.
    Record().nLevel = 30;
    Record().nCurrentFloor = 20;
    const auto gain = [] {
        Record().nXp = 0;
        Manager().AddXP(1);
        return Record().nXp;
    };
    EXPECT_EQ(gain(), 101);
    BoostManager::Instance()->AddBoost(Boost_Experience, 100);
    EXPECT_EQ(gain(), 202);
    MyInfo::Instance().GetRelic(eItemRelicPropertyType_XP)->fXP = 4.8f;
    // The relic's 4.8 is added after the doubling and the fraction dropped: 202 + 4.8 = 206.8,
    // kept as 206. Added before the boost it would give (101 + 4.8) * 2, about 211.
    EXPECT_EQ(gain(), 206);
}

TEST_F(Experience, OneKillRaisesOneLevelAndUnlocksEveryTierThatIsDue) {
    Begin(1);
    // Setting 11 by hand jumps over levels 5 and 10 without their unlocks, so both tiers are still
    // owed when level 12 comes.
    Record().nLevel = 11;
    Record().nXp = 35'000;
    Manager().AddXP(0);
    EXPECT_EQ(Record().nLevel, 12);
    // Level 11 takes 11,000 of the 35,000; the 24,000 left are shown against that same 11,000,
    // hence 218.18. They would also pay for level 12, yet one call raises only one level.
    EXPECT_EQ(Manager().stringXP->GetText(), "xp 218.18 %");

    driver.Until("Lv5Open/Banner");
    driver.Until("Lv10Open/Banner");
    for (const eSkillTpye skill :
         {skillType_Fury, skillType_Grenade, skillType_Orb, skillType_WhirlWind, skillType_Nansa, skillType_FireBird})
        EXPECT_TRUE(MyInfo::Instance().GetSkill(skill)->bBuySkill);
    EXPECT_FALSE(MyInfo::Instance().GetSkill(skillType_Hydra)->bBuySkill);
}

// The refill comes with the new level, to its maxima: at once, and still when the toasts have played and the stats are
// computed again.
TEST_F(Experience, ALevelUpFillsTheHeroToTheNewLevelsMaxima) {
    Begin(1);
    Record().nLevel = 7;
    MyInfo::Instance().UpdateStat();
    const float oldMaxHP = Record().stat.fMaxHP;
    // Both health values are halved and the mana emptied, so that a refill which misses one of
    // them shows.
    Record().stat.fCurHP = Record().stat.fDestHP = oldMaxHP / 2;
    Record().stat.fCurMP = 0;
    Record().nXp = 7'000;
    Manager().AddXP(0);
    ASSERT_EQ(Record().nLevel, 8);

    // References, so the second round reads the stats as they are after the wait, not a copy from
    // the first.
    const heroStat& stat = Record().stat;
    const HeroHealthBar& bar = *TheHero().HealthBar;
    for (const char* when : {"at once", "after the toasts"}) {
        EXPECT_GT(stat.fMaxHP, oldMaxHP) << when;
        EXPECT_EQ(stat.fCurHP, stat.fMaxHP) << when;
        EXPECT_EQ(stat.fDestHP, stat.fMaxHP) << when;
        EXPECT_EQ(stat.fCurMP, stat.fMaxMP) << when;
        EXPECT_EQ(bar.HealthBar->fill, 1) << when;
        EXPECT_EQ(bar.HeathText->GetText(), std::to_string(ToInt(stat.fMaxHP))) << when;
        driver.Wait(4);
    }
}

// The keeper's alarm and the new skills' banner stand in one place at the top: drawn together, neither read. Whichever
// comes first, they show one after the other, and the new skills still get their whole time.
TEST_F(Experience, TheNewSkillsBannerGivesWayToAnAlarm) {
    Begin(1);
    struct Case {
        const char* what;
        int level;
        const char* banner;
        const char* alarm;
        std::function<void()> call;
        float alarmAfter;  // seconds after the kill, or when the banner has come
    };
    const std::vector<Case> cases{
        {"the keeper wakes before the banner", 4, "Lv5Open/Banner", "KeeperBanner",
         [] { Manager().DungeonKeeper_Gen(); }, 3},
        {"a rift opens under the banner", 9, "Lv10Open/Banner", "WaveBanner", [] { Manager().WaveSpawn(); }, -1},
    };
    for (const Case& c : cases) {
        Record().nLevel = c.level;
        Record().nXp = c.level * 1000;
        Manager().AddXP(0);
        float bannerSeconds = 0, alarmSeconds = 0;
        bool called = false;
        for (float t = 0; t < 16; t += 1.0f / 60) {
            // A negative alarmAfter ties the alarm to the banner's first visible frame; otherwise
            // it comes at that many seconds.
            if (!called && (c.alarmAfter >= 0 ? t >= c.alarmAfter : driver.IsVisible(c.banner))) {
                c.call();
                called = true;
            }
            driver.Step();
            const bool banner = driver.IsVisible(c.banner), alarm = driver.IsVisible(c.alarm);
            EXPECT_FALSE(banner && alarm) << c.what << " at " << t << " s";
            // One overlap is enough: going on would report the same failure for every frame.
            if (banner && alarm) break;
            // Only visible frames count, so a banner that is hidden for the alarm and returns is
            // measured by its total time.
            bannerSeconds += banner ? Time::Delta() : 0;
            alarmSeconds += alarm ? Time::Delta() : 0;
        }
        EXPECT_GT(alarmSeconds, 3.9f) << c.what;
        EXPECT_NEAR(bannerSeconds, 2.8f, 0.2f) << c.what << ": its time, and the fading out";
    }
}

// Won by the last kill before the portal, they would play out unseen under the result window.
TEST_F(Experience, NewSkillsWonAsTheFloorEndsAreShownOnTheNextFloor) {
    Begin(2);
    Record().nLevel = 4;
    Record().nXp = 4 * 1000;
    Manager().AddXP(0);
    bool underTheResult = false;
    // Checked after the driver's steps, so an overlap during the waits below is caught too, and it
    // stays recorded once seen.
    driver.afterStep = [&] {
        underTheResult =
            underTheResult || (driver.IsVisible("Lv5Open/Banner") && driver.IsVisible("LevelResult/Window"));
    };
    EnterPortal();
    driver.Wait(8);  // past the toasts of the level's gains and the wait before the banner
    driver.TapWhenReady("Game_Result_Next");
    EnterLevel(driver);
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.IsVisible("Lv5Open/Banner"); }, 5));
    // The hook refers to a local of this test and must be gone before that local is.
    driver.afterStep = nullptr;
    EXPECT_FALSE(underTheResult);
}

TEST_F(Experience, TheLevelUpToastsGiveTheGainsTheBagShows) {
    Begin(1);
    Record().nLevel = 7;
    MyInfo::Instance().UpdateStat();
    const float speedBefore = Record().stat.fAttackSpeed;
    Record().nXp = 50'000;  // more than a level needs
    Manager().AddXP(0);

    std::vector<std::string> toasts;
    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            const std::string text = Manager().scrollStatUp->ScrollText->PlainText();
            // A toast stands for many frames, so its text is noted only when it differs from the
            // last one noted.
            if (Manager().scrollStatUp->GetEntity().IsActiveSelf() && (toasts.empty() || toasts.back() != text))
                toasts.push_back(text);
            // Asking for two texts keeps the wait from ending before the toasts have begun, while
            // the flag may still be down.
            return toasts.size() > 1 && !Manager().bShowScrollStatUp;
        },
        10));
    const float speedGain = Record().stat.fAttackSpeed - speedBefore;
    // A smaller gain would round to "+0.0" in the one decimal the toast gives, and the match below
    // would prove little.
    ASSERT_GT(speedGain, 0.05f);
    ASSERT_LT(speedGain, 1.0f);
    const std::string shown = fmt::format("Attack speed : +{:.1f}", speedGain);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), shown), toasts.end())
        << fmt::format("{}", fmt::join(toasts, " | "));
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Max HP : +5"), toasts.end());
}

TEST_F(Experience, ASaveThatHoldsALevelsWorthLevelsUpWhenItIsLoaded) {
    Begin(1);
    // Written past AddXP, so the save holds level 1 with 1,200; loading takes 1,000 for level 2
    // and leaves 200.
    Record().nXp = 1200;
    MyInfo::Instance().Save_currentCharInfo();
    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Record().nLevel, 2);
    EXPECT_EQ(Record().nXp, 200);
}

TEST_F(Experience, AUniqueItemGrowsUpToItsCap) {
    Begin(1);
    const ItemPtr item = TheHero().WornWeapon();
    item->Rarity = eRarity_Unique;
    item->nItemLevel = 10;
    item->nAddDmg = 1;
    Manager().AddUniqueItemXP(item, 4999);
    EXPECT_EQ(item->nMagicChanceRatio, 0);
    Manager().AddUniqueItemXP(item, 11);
    // Far more than growth needs: 105,009 in all, yet the chance stops at 1 and the gold ratio at
    // 10.
    Manager().AddUniqueItemXP(item, 99'999);
    EXPECT_EQ(item->nMagicChanceRatio, 1);
    EXPECT_EQ(item->nDropGoldIncRatio, 10);
}

}  // namespace
}  // namespace ember
