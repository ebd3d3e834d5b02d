#include <gmock/gmock.h>

#include "allies/mercenary.h"
#include "dev/interface_audit.h"
#include "dev/item_tools.h"
#include "items/item_kinds.h"
#include "items/item_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "support/shop_test.h"
#include "ui/skills/skill_sheet.h"

namespace ember {
namespace {

using enum Key;

class MenuKeys : public ShopTest {
protected:
    MenuKeys() {
        Begin(12);
        Record().nMoney = Record().nRuby = 100'000;
        Record().nSP = 10'000;
    }

    // Enter may open a window that takes a moment to come up.
    void Press(const std::vector<Key>& keys) {
        for (const Key key : keys) {
            driver.PressKey(key);
            driver.Wait(key == Confirm ? 1.5f : 0.3f);
        }
    }
    void CloseMenu() {
        for (int presses = 0; driver.IsVisible("Canvas(Menu)/Cover"); ++presses) {
            ASSERT_LT(presses, 5) << "Esc does not close the menu";
            Press({Back});
        }
    }
};

// What a tap does on each page, done with the keys alone: the menu opens, a number takes its tab, the arrows choose
// and Enter acts, as often as a tap would be needed.
TEST_F(MenuKeys, EachPageDoesByKeysWhatATapDoes) {
    const ItemPtr carried = Carry(2);
    const int potions = Carried(11000);
    const SkillBase& whirlwind = *MyInfo::Instance().GetSkillList(skillType_WhirlWind);
    const std::size_t hired = Record().MyMercenaryList.size();

    // Armour scrolls, and a piece of set armour for them to raise.
    const ItemPtr scrolls = GiveItem(item_id::kArmorScroll, eRarity_Unique, 1, 10);
    GiveItem(12103, eRarity_Set, 1);
    const auto meetTheAltar = [&] {
        Instantiate(LoadTemplate("Dungeons/GuadiansAngel"), TheHero().Position() + Vec3(3, 0, 3));
        driver.Until("GuardianMenu/Menu");
    };

    const struct {
        const char* page;
        std::vector<Key> keys;
        std::function<bool()> done;
        std::function<void()> prepare = [] {};
    } pages[] = {
        // The first arrow shows the mark on the bag's first cell; the new item lies after the twelve already there,
        // in the second row of eight. Enter opens it beside what is worn, and Enter again puts it on.
        {"bag",
         {Menu, Skill1, Down, Down, Right, Right, Right, Right, Confirm, Confirm},
         [&] { return carried->bEquip; }},
        // From the open shelf's tab to the supplies, and their first offer, ten potions; Enter asks, Enter buys.
        {"shop",
         {Menu, Skill2, Down, Down, Confirm, Right, Confirm, Confirm},
         [&] { return Carried(11000) == potions + 10; }},
        // The second skill, and along its first upgrade, which is chosen already, to "Level up".
        {"skills",
         {Menu, Skill3, Down, Down, Confirm, Right, Right, Confirm},
         [&] { return whirlwind.subSkill[0].nCurStat == 1; }},
        // Hired on the shop's shelf of mercenaries, below the supplies left open, and taken along from the allies'
        // page.
        {"allies",
         {Menu, Skill2, Down, Down, Confirm, Right, Confirm, Confirm, Confirm, Skill4, Down, Confirm, Confirm},
         [&] {
             return Record().MyMercenaryList.size() == hired + 1 && Record().MyMercenaryList.back()->InDungeonParty();
         }},
        // The altar's second entry, and its main action; the scrolls are spent once the ritual has played.
        {"altar",
         {Down, Down, Confirm, Confirm},
         [&] { return driver.WaitUntil([&] { return scrolls->nStack < 10; }, 10); },
         meetTheAltar},
    };
    for (const auto& [page, keys, done, prepare] : pages) {
        SCOPED_TRACE(page);
        prepare();
        Press(keys);
        EXPECT_TRUE(done());
        CloseMenu();
    }
}

// The shop's arrows read like its picture: the mark comes up on the open shelf's tab, moves along a row of offers,
// and from the offers' first column or row goes back to that tab, not to the tab that lies beside. Enter on an offer
// for gold asks first.
TEST_F(MenuKeys, TheShopsArrowsStartOnTheOpenShelfAndComeBackToIt) {
    const auto marked = [] {
        const ui::Control* control = ui::Interface::Get().KeyMarked();
        return control ? control->GetEntity().Path() : std::string("none");
    };
    const auto offer = [](int id) { return "Offer" + std::to_string(id) + "/BuyButton"; };
    Press({Menu, Skill2, Down});
    EXPECT_THAT(marked(), testing::EndsWith("Shelves/Shop_Equipment"));
    Press({Right, Right});
    EXPECT_THAT(marked(), testing::EndsWith("Offer0/BuyButton")) << "along the first row";
    Press({Down, Down, Left});
    EXPECT_THAT(marked(), testing::EndsWith(offer(5))) << "the third row's first offer";
    Press({Left});
    EXPECT_THAT(marked(), testing::EndsWith("Shelves/Shop_Equipment")) << "back to the open shelf";
    Press({Right, Up});
    EXPECT_THAT(marked(), testing::EndsWith("Shelves/Shop_Equipment")) << "up from the first row";

    const int gold = Record().nMoney;
    Press({Right, Right, Confirm});
    EXPECT_TRUE(driver.IsVisible("ShopBuy"));
    EXPECT_EQ(Record().nMoney, gold);
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("ShopBuy"));
    EXPECT_EQ(Record().nMoney, gold);
}

// Each item's window starts the frame on what a player opens it for, whatever the window before left framed: a
// comparison left on the worn item's "Take off" and opened again starts on the new item's Equip, and the bag opened
// again starts on its first cell, or on the first new item where there is one.
TEST_F(MenuKeys, AnItemsWindowStartsOnItsMainActionWhateverCameBefore) {
    const auto marked = [] {
        const ui::Control* control = ui::Interface::Get().KeyMarked();
        return control ? control->GetEntity().Path() : std::string("none");
    };
    const ItemPtr carried = Carry(2);
    Press({Menu, Skill1, Down});
    const std::string firstCell = marked();
    Press({Down, Right, Right, Right, Right, Confirm});
    ASSERT_TRUE(driver.IsVisible("Tooltips/EquipTooltip"));
    EXPECT_THAT(marked(), testing::EndsWith("InvenTooltip/Buttons/Bag_Equip"));
    for (int presses = 0; !marked().ends_with("EquipTooltip/Buttons/Bag_UnEquip"); ++presses) {
        ASSERT_LT(presses, 4) << "Left does not reach Take off";
        Press({Left});
    }
    Press({Back, Confirm});
    ASSERT_TRUE(driver.IsVisible("Tooltips/EquipTooltip"));
    EXPECT_THAT(marked(), testing::EndsWith("InvenTooltip/Buttons/Bag_Equip")) << "opened again";
    Press({Confirm});
    EXPECT_TRUE(carried->bEquip);
    CloseMenu();
    Press({Menu, Skill1, Down});
    EXPECT_EQ(marked(), firstCell);

    // What was just picked up comes first: Enter opens it, and Enter again puts it on.
    CloseMenu();
    const ItemPtr found = Carry(2);
    found->bNew = true;
    Press({Menu, Skill1, Down});
    const auto* slot = dynamic_cast<const UIItemSlot*>(ui::Interface::Get().KeyMarked());
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->m_ItemInfo, found);
    Press({Confirm, Confirm});
    EXPECT_TRUE(found->bEquip);
}

// Sell & salvage comes up with the keys on Sell: Enter asks, with the price, and Enter again sells what is listed;
// Del asks to break it all down instead, and Esc takes each question back. Every control shows the key it answers.
TEST_F(MenuKeys, SellAndSalvageAnswerTheKeysTheyShow) {
    const auto marked = [] {
        const ui::Control* control = ui::Interface::Get().KeyMarked();
        return control ? control->GetEntity().Path() : std::string("none");
    };
    const auto listed = [] { return Carried(2); };
    const int carried = listed();
    for (int i = 0; i < 3; ++i) Carry(2);
    Press({Menu, Skill1});
    driver.TapWhenReady("Bag_SelSell");
    for (const std::string& fault : KeyFaults()) ADD_FAILURE() << fault;

    Press({Confirm});
    ASSERT_TRUE(driver.IsVisible("ConfirmBulkSale")) << "Enter, before any arrow";
    EXPECT_EQ(driver.FindVisible("ConfirmBulkSale/Panel/Price/Gold/Text")->Get<ui::Text>()->PlainText(), "+12");
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("ConfirmBulkSale"));
    Press({Delete});
    EXPECT_TRUE(driver.IsVisible("ConfirmDisassembly"));
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("ConfirmDisassembly"));
    EXPECT_EQ(listed(), carried + 3) << "nothing was taken";

    Press({Down});
    EXPECT_THAT(marked(), testing::EndsWith("Disassemble/Side/Panel/Buttons/Common_Sell")) << "the first arrow";
    // Over to the bag and up into its items; Left along their row leads on to the list beside it, not up a row.
    Press({Right, Up});
    ASSERT_THAT(marked(), testing::HasSubstr("Panels/Bag/Items/")) << "in the bag";
    for (int presses = 0; marked().find("Panels/Bag/Items/") != std::string::npos; ++presses) {
        ASSERT_LT(presses, 8) << "Left went on past the row's first item";
        Press({Left});
    }
    EXPECT_THAT(marked(), testing::HasSubstr("Disassemble/Side/Panel/List/")) << "from the bag's row";
    Press({Right});
    EXPECT_THAT(marked(), testing::HasSubstr("Panels/Bag/Items/")) << "and back";
    for (int presses = 0; !marked().ends_with("Disassemble/Side/Panel/Buttons/Common_Sell"); ++presses) {
        ASSERT_LT(presses, 12) << "Down and Left do not lead back to Sell";
        Press({marked().find("Disassemble/") == std::string::npos ? Left : Down});
    }
    const int gold = Record().nMoney;
    Press({Confirm, Confirm});
    EXPECT_EQ(listed(), carried);
    EXPECT_EQ(Record().nMoney, gold + 12);
    // With nothing left to sell, Enter pressed again lands on Cancel, not on the Rare switch, whose flip is saved.
    EXPECT_THAT(marked(), testing::EndsWith("Disassemble/Side/Panel/Buttons/Common_Cancel")) << "after the sale";
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("Inven/Disassemble"));
}

// On the porter's page Enter opens the chosen item, as a tap does, and its window's button moves it to the porter;
// Esc closes the page, as the page's button says.
TEST_F(MenuKeys, ThePortersPageDoesByKeysWhatItSays) {
    const ItemPtr found = Carry(2);
    Press({Menu, Skill1});
    driver.TapWhenReady("Buttons/OpenPorter");
    const ui::Control* slot = Inventory::Instance()->GetItemSlot(found).Get();
    for (int presses = 0; ui::Interface::Get().KeyMarked() != slot; ++presses) {
        ASSERT_LT(presses, 30) << "the arrows do not reach the item";
        Press({Right});
    }
    Press({Confirm});
    ASSERT_TRUE(driver.IsVisible("InvenTooltip/Keeping/MovePorter")) << "Enter opens what a tap opens";
    const ui::Control* move = driver.FindVisible("InvenTooltip/Keeping/MovePorter")->Get<ui::Button>().Get();
    for (int presses = 0; ui::Interface::Get().KeyMarked() != move; ++presses) {
        ASSERT_LT(presses, 4) << "the arrows do not reach To the porter";
        Press({Up});
    }
    Press({Confirm});
    EXPECT_EQ(std::ranges::count(Record().MyPorterBagList, found), 1) << "moved to the porter";
    EXPECT_FALSE(driver.IsVisible("InvenTooltip")) << "its window closes";
    ASSERT_TRUE(driver.IsVisible("PorterBag/Side/Panel/Menu_Exit/Key"));
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("PorterBag/Side/Panel"));
    EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover"));
}

// Esc backs out one step at a time: from the item's window to the page, then out of the menu. A finger puts the
// mark away.
TEST_F(MenuKeys, EscBacksOutOneStepAndAFingerHidesTheMark) {
    Press({Menu, Down, Confirm});
    EXPECT_TRUE(driver.IsVisible("Tooltips/InvenTooltip"));
    EXPECT_NE(ui::Interface::Get().KeyMarked(), nullptr);
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("Tooltips/InvenTooltip"));
    EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover"));
    driver.Tap("Menu/Shop");
    EXPECT_EQ(ui::Interface::Get().KeyMarked(), nullptr);
    Press({Back});
    EXPECT_FALSE(driver.IsVisible("Canvas(Menu)/Cover"));
}

// A page that a list opens backs out to that list first: Esc on a skill's upgrades brings the mark back to that skill
// in the list, and Esc on an offer back to its shelf; only the next Esc closes the menu, and the one after asks to
// quit.
TEST_F(MenuKeys, EscOnAPageGoesBackToItsListBeforeTheMenuCloses) {
    const auto marked = [] {
        const ui::Control* control = ui::Interface::Get().KeyMarked();
        return control ? control->GetEntity().Path() : std::string("none");
    };
    Press({Menu, Skill3, Down, Down, Confirm, Right});
    ASSERT_THAT(marked(), testing::HasSubstr("/Panels/Skill_Name_Whirlwind/")) << "on the skill's page";
    EXPECT_FALSE(driver.IsVisible("Header/Exit/Key")) << "the cross's Esc would not close the menu now";
    Press({Back});
    EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover"));
    EXPECT_THAT(marked(), testing::EndsWith("List/Skill_Name_Whirlwind"));
    EXPECT_TRUE(driver.IsVisible("Header/Exit/Key"));

    Press({Skill2, Down, Right, Right});
    ASSERT_THAT(marked(), testing::HasSubstr("/Offers/"));
    Press({Back});
    EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover"));
    EXPECT_THAT(marked(), testing::EndsWith("Shelves/Shop_Equipment"));

    Press({Back});
    EXPECT_FALSE(driver.IsVisible("Canvas(Menu)/Cover"));
    Press({Back});
    EXPECT_TRUE(driver.IsVisible("QuitGame"));
    Press({Confirm});
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    EXPECT_FALSE(World::Current().IsQuitting());
}

}  // namespace
}  // namespace ember
