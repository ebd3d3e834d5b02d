#pragma once

#include "dev/item_tools.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/scene/scenes.h"
#include "support/level_test.h"

namespace ember {

// Level 1 without its monsters. The hero wears a weapon of each class, six pieces of armour, an amulet and one ring.
class QuietLevelTest : public LevelTest {
protected:
    QuietLevelTest() {
        Begin(1);
        for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) enemy->DestroyNow();
        Record().nMoney = Record().nSP = 0;
    }

    static Inventory& Bag() { return *Inventory::Instance(); }
    static bool Carries(const ItemPtr& item) { return std::ranges::count(Record().MyItemList, item) == 1; }

    void OpenBag() {
        driver.TapWhenReady("MenuButton");
        driver.Wait(0.5f);
    }

    void Equip(const ItemPtr& item) {
        TapItem(driver, item);
        driver.TapWhenReady("Bag_Equip");
    }

    void Restart() {
        driver.Restart();
        EnterLevel(driver);
    }
};

}  // namespace ember
