#include "dev/pilot/pilot.h"

#include "flow/level_test.h"

namespace ember {
namespace {

TEST_F(LevelTest, ANewCharacterPlaysThroughTheFirstArena) {
    Pilot pilot(driver, eWeaponType_DoubleHand);
    EnterLevel(driver);
    for (int level = 1; level <= 6; ++level) {
        const Attempt attempt = pilot.PlayLevel();
        ASSERT_TRUE(attempt.cleared) << "level " << level;
        EXPECT_EQ(attempt.arena, level == 5);
        pilot.GoOn();
    }
    EXPECT_EQ(Record().nMaxFloor, 14);
    EXPECT_GE(Record().nLevel, 5);
    EXPECT_TRUE(std::ranges::any_of(Record().MyEquipedList, [](const ItemPtr& item) { return item->nItemID >= 10; }));
}

}  // namespace
}  // namespace ember
