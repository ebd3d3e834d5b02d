#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/prepared_record.h"
#include "enemies/enemy_base.h"
#include "enemies/waypoint_generator.h"
#include "game/level_log.h"
#include "game/waypoint.h"
#include "support/level_test.h"

namespace ember {
namespace {

class Balance : public LevelTest {};

// A new player who only holds the attack, on each seed that the balance is measured on.
class Beginner : public testing::TestWithParam<uint64_t> {
protected:
    // Plays `level` once from the record that a hero of `weapon` brings there, with the pilot's `habits`.
    bool Clears(int level, eWeaponType weapon, Habits habits) {
        SavePreparedRecord(level, weapon);
        Pilot pilot(driver, weapon, habits);
        EnterLevel(driver);
        return pilot.PlayLevel().cleared;
    }

    Driver driver{DriverOptions{.seed = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Balance, Beginner, testing::Range<uint64_t>(1, 6));

TEST_P(Beginner, LevelOneForgivesAHeroWhoOnlyAttacks) {
    Pilot beginner(driver, eWeaponType_DoubleHand, Habits::Beginner);
    EnterLevel(driver);
    const Attempt attempt = beginner.PlayLevel();
    EXPECT_TRUE(attempt.cleared);
    EXPECT_EQ(attempt.deaths, 0);
}

// The second level is the first with champions and with the monsters' full bite: a gunner in what the first level
// leaves him, who only attacks and never drinks, still gets through its packs and its keeper.
TEST_P(Beginner, LevelTwoLetsAGunnerWhoOnlyAttacksThrough) {
    EXPECT_TRUE(Clears(2, eWeaponType_Pistol, Habits::Beginner));
}

// The third level meets him in the first gear still, at about 175 HP; drinking when he is low, but never dodging nor
// casting, he gets through its packs of three to eight and its champions.
TEST_P(Beginner, LevelThreeLetsAPaladinWhoAttacksAndDrinksThrough) {
    EXPECT_TRUE(Clears(3, eWeaponType_DoubleHand, Habits::Careful));
}

// On the fourth he comes a level or two higher in the drops that he has put on there, at about 230 HP; the bite that
// the curve once gave it for heroes in the shop's boxes felled him in every pack.
TEST_P(Beginner, LevelFourLetsAPaladinWhoAttacksDrinksAndWearsHisDropsOnFromLevelThree) {
    SavePreparedRecord(3, eWeaponType_DoubleHand);
    Pilot pilot(driver, eWeaponType_DoubleHand, Habits::Careful);
    EnterLevel(driver);
    ASSERT_TRUE(pilot.PlayLevel().cleared);
    pilot.GoOn();
    EXPECT_TRUE(pilot.PlayLevel().cleared);
}

// The first arena pours out a hundred monsters, four champions, a unique one with his escort and a keeper. A new
// paladin or gunner who attacks, drinks when low, buys potions when short and wears the better pieces that drop comes
// to it from the first level at about 230 HP and 150 damage a second; he wins it at the first try on most seeds, and on
// every seed within a few tries. (Such a magician, who neither casts nor steps back, is still cornered by its packs.)
class FirstArena : public testing::TestWithParam<eWeaponType> {
protected:
    static constexpr int kTries = 3;

    // How many tries the level that has begun took, or none when it took more than a few.
    static std::optional<int> TriesToClear(Pilot& pilot) {
        const int level = CurrentLevel();
        for (int tries = 1; tries <= kTries; ++tries) {
            if (pilot.PlayLevel().cleared) return tries;
            if (tries < kTries) pilot.GoTo(level);
        }
        return std::nullopt;
    }
};

INSTANTIATE_TEST_SUITE_P(Balance, FirstArena, testing::Values(eWeaponType_DoubleHand, eWeaponType_Pistol));

TEST_P(FirstArena, ANewPlayerWinsItAtTheFirstTryOnMostSeedsAndWithinAFewOnEvery) {
#if defined(__SANITIZE_ADDRESS__)
    // Four journeys to the arena take a minute optimised and a quarter of an hour unoptimised; what they measure is the
    // balance, which the optimised build holds.
    GTEST_SKIP() << "a figure of the balance, measured in the optimised build";
#endif
    constexpr uint64_t kSeeds = 4;
    int firstTries = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Driver driver{DriverOptions{.seed = seed}};
        SavePreparedRecord(1, GetParam());
        Pilot pilot(driver, GetParam(), Habits::Careful);
        EnterLevel(driver);
        for (int level = 1; level < 5; ++level) {
            ASSERT_TRUE(TriesToClear(pilot)) << "level " << level << ", seed " << seed;
            pilot.GoOn();
        }
        const std::optional<int> tries = TriesToClear(pilot);
        EXPECT_TRUE(tries) << "seed " << seed;
        firstTries += tries == 1;
    }
    EXPECT_GE(firstTries, 3);
}

TEST_F(Balance, StandingStillAmongTheMonstersOfLevelThreeIsDeath) {
    Begin(3);
    const auto groups = Manager().WayGen->waypointParent->GetAllInChildren<Waypoint>();
    const auto largest = std::ranges::max(groups, {}, [](const auto& way) { return way->EnemyList.size(); });
    TheHero().GetEntity().SetPosition(largest->EnemyList.at(0)->Position());
    EXPECT_TRUE(driver.WaitUntil([] { return TheHero().bDie; }, 90));
}

TEST_F(Balance, TheStartingGearDoesNotLastToLevelTwenty) {
    Pilot stubborn(driver, eWeaponType_DoubleHand, Habits::Stubborn);
    EnterLevel(driver);
    while (CurrentLevel() < 20 && stubborn.PlayLevel().cleared) stubborn.GoOn();
    EXPECT_GT(CurrentLevel(), 1);
    EXPECT_LT(CurrentLevel(), 20);
}

class Depth : public LevelTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Balance, Depth, testing::Values(26, 1001));

TEST_P(Depth, TypicalGearClearsTheFloor) {
    Begin(GetParam());
    const Attempt attempt = Pilot(driver, eWeaponType_DoubleHand).PlayLevel();
    EXPECT_TRUE(attempt.cleared);
    EXPECT_GT(attempt.seconds, 40);
}

}  // namespace
}  // namespace ember
