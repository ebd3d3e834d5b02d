#include "flow/level_test.h"
#include "items/boost_manager.h"
#include "platform/ui/text.h"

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
