#include <gtest/gtest.h>

#include "dev/driver.h"
#include "dev/pilot/played_record.h"
#include "game/record/my_info.h"
#include "platform/core/log.h"

namespace ember {
namespace {

_CharacterInfo Played(int level, eWeaponType heroClass, bool tutorialsSeen = false) {
    SavePlayedRecord(level, heroClass, tutorialsSeen);
    MyInfo::Instance().currentCharInfo.reset();
    EXPECT_TRUE(MyInfo::Instance().Load_CharacterInfo()) << level;
    return Record();
}

bool IsUnwornGear(const ItemPtr& item) {
    return item->ItemType >= eItemType_Weapon && item->ItemType <= eItemType_Ring && !item->bEquip;
}

// The table is written by play and read by later builds: each class's rows must still load, stand before the level
// asked for, and hold more deeper down.
TEST(PlayedRecords, StandEachClassBeforeTheLevelWithWhatPlayHeldThere) {
    Driver driver;
    const Log::Capture log;
    for (const eWeaponType heroClass : {eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand}) {
        SCOPED_TRACE(static_cast<int>(heroClass));
        int heroLevel = 0;
        for (const int level : {1, 3, 50, 100, 200}) {
            const _CharacterInfo record = Played(level, heroClass);
            EXPECT_EQ(record.nMaxFloor, 2 * level);
            EXPECT_EQ(record.WeaponType, heroClass);
            EXPECT_GT(record.nLevel, heroLevel) << level;
            EXPECT_FALSE(std::ranges::any_of(record.MyItemList, IsUnwornGear)) << level;
            heroLevel = record.nLevel;
        }
        // A committed player has hired by then.
        EXPECT_FALSE(Played(50, heroClass).MyMercenaryList.empty());
        // Between its levels the table holds the nearest row, the shallower of two as near, and past the last the
        // last: the row below level 59 stood a hero some ten levels short of what play brings there.
        EXPECT_EQ(Played(55, heroClass).nLevel, Played(50, heroClass).nLevel);
        EXPECT_EQ(Played(59, heroClass).nLevel, Played(60, heroClass).nLevel);
        EXPECT_EQ(Played(19, heroClass).nMaxFloor, 38);
        const _CharacterInfo deep = Played(1000, heroClass);
        EXPECT_EQ(deep.nLevel, heroLevel);
        EXPECT_EQ(deep.nCurrentFloor, 2000);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A script's "prepare 11 gunner" stood a level-16 hero with 4,400 gold there, where play brings one of level 18 with
// 637: it now stands the played one, who has seen every tutorial, so that no lesson covers the staged scene.
TEST(PlayedRecords, StageAScriptsHeroAsPlayedWithEveryTutorialSeen) {
    Driver driver;
    const _CharacterInfo asRun = Played(11, eWeaponType_Pistol);
    const _CharacterInfo staged = Played(11, eWeaponType_Pistol, true);
    EXPECT_EQ(staged.nLevel, asRun.nLevel);
    EXPECT_EQ(staged.nMoney, asRun.nMoney);
    EXPECT_FALSE(asRun.bTutorial_Cloud && asRun.bTutorial_WeaponSlot && asRun.bTutorial_LevelSelect);
    for (const bool seen :
         {staged.bTutorial_Movement, staged.bTutorial_Attack, staged.bTutorial_Loot, staged.bTutorial_Cloud,
          staged.bTutorial_WeaponSlot, staged.bTutorial_OpenInven, staged.bTutorial_Menu, staged.bTutorial_LevelSelect})
        EXPECT_TRUE(seen);
}

// Floors are kept as twice the level, up to the deepest floor. A record past it would not load, and the run would
// start a new character on level 1.
TEST(PlayedRecords, StandBeforeTheDeepestLevelAndRefuseAnyDeeper) {
    Driver driver;
    EXPECT_EQ(Played(500'000, eWeaponType_DoubleHand).nMaxFloor, 1'000'000);
    EXPECT_THROW(SavePlayedRecord(500'001, eWeaponType_DoubleHand), DriverError);
}

}  // namespace
}  // namespace ember
