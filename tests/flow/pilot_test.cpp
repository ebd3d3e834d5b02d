#include "dev/pilot/pilot.h"

#include "dev/pilot/hands.h"
#include "dev/pilot/steward.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "support/level_test.h"
#include "ui/windows/tutorials.h"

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

using Housekeeping = LevelTest;

// The bag's tutorial comes a second after the first pick-up, and may come up over the open bag.
TEST_F(Housekeeping, TheBagsTutorialDoesNotStopTheWearingOfAnUpgrade) {
    Begin(3);
    const ItemDBClass* blades = ItemManager::Instance().ItemDB.GetItemByID(1100);
    Hands hands(driver);
    int level = 30;
    for (const float lead : {0.0f, 0.5f, 0.8f, 0.9f, 0.95f}) {
        const ItemPtr upgrade = ItemManager::GenerateItem(blades, level += 10, eRarity_Epic, false);
        ASSERT_TRUE(Inventory::Instance()->AddItem(upgrade, true));
        Tutorials::Instance()->Start_Tuto_Menu();
        driver.Wait(lead);
        EXPECT_NO_THROW(Steward(hands, eWeaponType_DoubleHand, Habits::Sensible).VisitMenu()) << lead;
        EXPECT_TRUE(upgrade->bEquip) << lead;
        driver.Wait(1.2f);
        if (Tutorials::Instance()->mask->IsActiveSelf()) driver.PressKey(Key::Confirm);
        driver.Wait(0.2f);
    }
}

}  // namespace
}  // namespace ember
