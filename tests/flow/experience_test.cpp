#include "items/boost_manager.h"
#include "items/toasts.h"
#include "platform/ui/text.h"
#include "support/level_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ember {
namespace {

using Experience = LevelTest;

TEST_F(Experience, AKillIsScaledByFloorBoostAndRelicInThatOrder) {
    Begin(1);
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
    EXPECT_EQ(gain(), 206);
}

TEST_F(Experience, OneKillRaisesOneLevelAndUnlocksEveryTierThatIsDue) {
    Begin(1);
    Record().nLevel = 11;
    Record().nXp = 35'000;
    Manager().AddXP(0);
    EXPECT_EQ(Record().nLevel, 12);
    EXPECT_EQ(Manager().stringXP->GetText(), "xp 218.18 %");

    driver.Until("Lv5Open/Banner");
    driver.Until("Lv10Open/Banner");
    for (const eSkillTpye skill :
         {skillType_Fury, skillType_Grenade, skillType_Orb, skillType_WhirlWind, skillType_Nansa, skillType_FireBird})
        EXPECT_TRUE(MyInfo::Instance().GetSkill(skill)->bBuySkill);
    EXPECT_FALSE(MyInfo::Instance().GetSkill(skillType_Hydra)->bBuySkill);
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
            if (Manager().scrollStatUp->GetEntity().IsActiveSelf() && (toasts.empty() || toasts.back() != text))
                toasts.push_back(text);
            return toasts.size() > 1 && !Manager().bShowScrollStatUp;
        },
        10));
    const float speedGain = Record().stat.fAttackSpeed - speedBefore;
    ASSERT_GT(speedGain, 0.05f);
    ASSERT_LT(speedGain, 1.0f);
    const std::string shown = fmt::format("Attack speed : +{:.1f}", speedGain);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), shown), toasts.end())
        << fmt::format("{}", fmt::join(toasts, " | "));
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Max HP : +5"), toasts.end());
}

TEST_F(Experience, ASaveThatHoldsALevelsWorthLevelsUpWhenItIsLoaded) {
    Begin(1);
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
    Manager().AddUniqueItemXP(item, 99'999);
    EXPECT_EQ(item->nMagicChanceRatio, 1);
    EXPECT_EQ(item->nDropGoldIncRatio, 10);
}

}  // namespace
}  // namespace ember
