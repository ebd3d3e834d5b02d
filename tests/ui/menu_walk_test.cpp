/*
 * Drives a long random walk of taps over the menu and checks after each one that nothing the
 * player owns appeared or vanished without a sale, a disassembly or a payment to account for it.
 * Fortune::Now reads the record into a snapshot; one is taken on each side of a tap, and
 * ExpectFairChange judges the pair by the path of the control tapped. The bag is topped up between
 * such pairs, never within one. At the end the totals must survive a save and a restart.
 */
#include <map>
#include <random>

#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/treasure_class.h"
#include "support/level_test.h"

namespace ember {
namespace {

// All that the player owns.
struct Fortune {
    // Copied out of the item as the snapshot is taken, because both snapshots key on the same item
    // objects, whose stacks and marks a tap can change in place.
    struct Holding {
        int count;
        bool mayBePartedWith;
    };

    static Fortune Now() {
        Fortune fortune{{}, Record().nMoney, Record().nSP, Record().nRuby};
        for (const auto* list : {&Record().MyItemList, &Record().MyPorterBagList, &Record().MyAvatarList}) {
            for (const ItemPtr& item : *list) {
                EXPECT_TRUE(fortune.items.emplace(item, Holding{item->nStack, !item->bEquip && !item->bProtect}).second)
                    << "listed twice";
            }
        }
        // Gems spent on upgrades are added back at cost, so buying a level moves gems from nSP
        // into a skill without changing the total. With nPrice 100 and nIncPrice 50, three levels
        // come to 100 + 150 + 200 = 450.
        for (const SkillBase& skill : Record().MySkillList) {
            for (const subSkillstat& row : skill.subSkill) {
                for (int level = 0; level < row.nCurStat; ++level) fortune.gems += row.nPrice + level * row.nIncPrice;
            }
        }
        return fortune;
    }

    std::map<ItemPtr, Holding> items;
    int gold;
    int gems;  // Those in skills too.
    int rubies;
};

void ExpectFairChange(const Fortune& before, const Fortune& after, const std::string& tapped) {
    const bool sold = tapped.ends_with("Sale/Panel/Buttons/Common_Sell");
    const bool disassembled = tapped.ends_with("ConfirmDisassembly/Panel/Buttons/Bag_Disassemble");
    int gone = 0, gained = 0;
    for (const auto& [item, held] : before.items) {
        // A stack that shrank counts as gone just like an item that vanished: 10 down to 8 needs a
        // sale or a disassembly to explain it.
        if (after.items.contains(item) && after.items.at(item).count >= held.count) continue;
        ++gone;
        EXPECT_TRUE(held.mayBePartedWith && (sold || disassembled)) << item->ItemName << " was lost";
    }
    // Runs after the loop above because it needs the final count of what is gone: new items are
    // allowed only where a disassembly used something up.
    for (const auto& [item, held] : after.items) {
        if (before.items.contains(item) && before.items.at(item).count >= held.count) continue;
        ++gained;
        EXPECT_TRUE(disassembled && gone > 0) << item->ItemName << " came from nowhere";
    }
    if (disassembled && gone > 0) {
        EXPECT_GT(gained, 0);
    }
    if (sold && gone > 0) {
        EXPECT_GT(after.gold, before.gold);
        EXPECT_GE(after.gems, before.gems);
    } else {
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_TRUE(tapped.ends_with("Buttons/Gold") ? after.gold <= before.gold : after.gold == before.gold);
    }
    EXPECT_EQ(after.rubies, before.rubies);
}

class MenuWalk : public LevelTest {
protected:
    static void TopUpTheBag() {
        TreasureClass loot;
        loot.Weapon = loot.Armor = loot.Accessory = 1;
        loot.nNormal = loot.nRare = loot.nEpic = loot.nUnique = loot.nSet = 1;
        while (Inventory::Instance()->GetRemainingNumNoramlSlot() > 0) {
            Inventory::Instance()->AddItem(ItemManager::Instance().RandomGenerateItem(loot), true);
        }
    }

    // The walk stays on the two pages that move things about; the others are meant to take money.
    static bool IsOffThePath(const ScreenItem& control) {
        return std::ranges::any_of(
            std::array{"Header/Exit", "Menu/Shop", "Menu/Merc", "Menu/Setting", "/Expand", "/Video"},
            [&](const char* end) { return control.path.ends_with(end); });
    }

    // Slots far outnumber buttons, so a parent is drawn first and then one of its controls.
    ScreenItem PickControl(std::mt19937& dice) {
        // With one parent of 40 slots and one of 3 buttons, each parent comes up about half the
        // time, so a button has a chance of 1 in 6 rather than 1 in 43.
        std::map<std::string, std::vector<ScreenItem>> byParent;
        for (const ScreenItem& control : driver.Controls()) {
            if (!IsOffThePath(control)) byParent[control.entity->Parent()->Path()].push_back(control);
        }
        const std::vector<ScreenItem>& siblings = std::next(byParent.begin(), dice() % byParent.size())->second;
        return siblings[dice() % siblings.size()];
    }
};

TEST_F(MenuWalk, NoTapsMakeOrLoseAnythingAndTheSaveAgrees) {
    Begin(22);
    Record().nSP = 20'000;
    driver.PressKey(Key::Menu);
    // The walk's own dice; the bag it sells from follows the floor's rolls, and on these the walk sells 7 to 10 times.
    std::mt19937 dice(8);
    int trades = 0;
    for (int tap = 0; tap < 3000 && !HasFailure(); ++tap) {
        if (tap % 300 == 0) TopUpTheBag();
        const ScreenItem control = PickControl(dice);
        SCOPED_TRACE(std::to_string(tap) + ": " + control.path);
        const Fortune before = Fortune::Now();
        driver.Tap(*control.entity);
        driver.Wait(0.05f);
        const Fortune after = Fortune::Now();
        ExpectFairChange(before, after, control.path);
        // Adds 1 when the tap left fewer separate items than before; a stack that merely shrank
        // does not count.
        trades += after.items.size() < before.items.size();
    }
    EXPECT_GT(trades, 5) << "the walk hardly sold anything";

    MyInfo::Instance().Save_currentCharInfo();
    const Fortune saved = Fortune::Now();
    driver.Restart();
    EnterLevel(driver);
    const Fortune loaded = Fortune::Now();
    EXPECT_EQ(std::tuple(loaded.items.size(), loaded.gold, loaded.gems),
              std::tuple(saved.items.size(), saved.gold, saved.gems));
}

}  // namespace
}  // namespace ember
