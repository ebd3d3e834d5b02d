#include "dev/pilot/pilot.h"

#include "support/level_test.h"

namespace ember {
namespace {

class Journey : public LevelTest, public testing::WithParamInterface<eWeaponType> {};

INSTANTIATE_TEST_SUITE_P(EveryClass, Journey,
                         testing::Values(eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand));

TEST_P(Journey, ANewCharacterPlaysThroughTheFirstArena) {
    Pilot pilot(driver, GetParam());
    EnterLevel(driver);
    int retries = 3;
    for (int level = 1; level <= 6; ++level) {
        Attempt attempt = pilot.PlayLevel();
        for (; !attempt.cleared && retries > 0; --retries) {
            pilot.GoTo(level);
            attempt = pilot.PlayLevel();
        }
        ASSERT_TRUE(attempt.cleared) << "level " << level;
        // The blows add up to at least the deepest fall of the bar, which a revival does not hide.
        EXPECT_GE(attempt.hurtPercent + 2, static_cast<float>(100 - attempt.lowestHpPercent)) << "level " << level;
        EXPECT_EQ(attempt.arena, level == 5);
        pilot.GoOn();
    }
    EXPECT_EQ(Record().nMaxFloor, 14);
    EXPECT_EQ(Record().WeaponType, GetParam());
    EXPECT_GE(Record().nLevel, 5);
    EXPECT_TRUE(std::ranges::any_of(Record().MyEquipedList, [](const ItemPtr& item) { return item->nItemID >= 10; }));
}

}  // namespace
}  // namespace ember
