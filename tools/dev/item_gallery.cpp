/*
 * Plays through the item screens in a real level and takes a picture at each stop. Each tour saves
 * a prepared record, enters the level, puts the needed items or chests in place and then works the
 * menus by taps and keys. The stops build on one another: a window opened for one picture is often
 * the way to the next, so a step taken out or moved can leave the following taps without a target.
 */
#include <fmt/format.h>

#include "dev/driver.h"
#include "dev/item_tools.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/window_tour.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/save_file.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "items/disassemble.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "items/open_item_window.h"
#include "items/treasure_box.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

void EnterUntouchable(Driver& driver) {
    SavePreparedRecord(16);
    EnterLevel(driver);
    // Has to come after EnterLevel, since the hero of the level does not exist before.
    Hero::Instance()->GetEntity().SetLayer("GSW");
}

void TourInventory(Driver& driver, const Sightseer& shoot) {
    EnterUntouchable(driver);
    // Kept in a variable, because later stops tap this very item and show it again in other
    // windows.
    const ItemPtr unique = GiveItem(1202, eRarity_Unique, 34);
    unique->nSPIncRatio = 1;
    const ItemPtr setPiece = GiveItem(12401, eRarity_Set, 2);
    setPiece->bProtect = true;
    for (const int id : {1302, 1402, 1503, 1604, 3001, 4002, 5001, 6002, 7002, 8001, 9001, 10001}) {
        // Derives varied but repeatable values from the id. For 1302, 1302 % 7 is 0, which gives
        // rarity 1, and 1302 % 17 is 10, which gives 30. Rarities range from 1 to 4, the last
        // number from 20 to 36.
        GiveItem(id, static_cast<eRarity>(1 + id % 7 % 4), 20 + id % 17);
    }
    GiveItem(item_id::kWeaponScroll, eRarity_Unique, 1, 4);
    GiveItem(item_id::kArmorScroll, eRarity_Unique, 1, 2);
    GiveItem(item_id::kFirstCostume + 3);
    for (int i = 0; i < 12; ++i) GiveItem(item_id::kFirstRelic + 1);
    const ItemPtr wing = GiveItem(item_id::kCooldownWing, eRarity_Unique);
    Inventory& inventory = *Inventory::Instance();
    inventory.AddItem(ItemManager::Instance().RandomGenerateItem({.Accessory = 1, .nEpic = 1}), true);

    driver.TapWhenReady("MenuButton");
    driver.Wait(0.5f);
    TapItem(driver, wing);
    driver.TapWhenReady("Bag_Equip");
    shoot("bag");
    // Raised while the bag is open and pictured over it. Back then closes the bag, and the quick
    // second shot catches the same notice over the game.
    inventory.ShowScrollItem(unique);
    shoot("obtained", 0.7f);
    driver.PressKey(Key::Back);
    shoot("obtained-in-play", 0.1f);
    driver.TapWhenReady("MenuButton");
    driver.Wait(0.5f);
    TapItem(driver, unique);
    shoot("compare");
    driver.Tap("InvenTooltip/Buttons/Common_Sell");
    shoot("sell");
    // The tooltip of the previous item is closed first, so that the next tap reaches the slot and
    // the next picture shows the set piece alone.
    inventory.CloseItemInfoTooltip();
    driver.Wait(0.1f);
    TapItem(driver, setPiece);
    shoot("set-piece");
    driver.PressKey(Key::Back);
    driver.TapWhenReady("Bag_SelSell");
    shoot("disassembly");
    // Index 1 is the second slot of the list; tapping it takes it out of the selection for the
    // picture.
    driver.Tap(inventory.disassemble->UIItemSlotList.at(1)->GetEntity());
    shoot("unticked");
    driver.Tap("Side/Panel/Buttons/Common_Sell");
    shoot("bulk-sale");
    // Two steps back: one out of the bulk sale, one out of the disassembly view, before the tabs
    // can be tapped.
    driver.PressKey(Key::Back);
    driver.PressKey(Key::Back);
    driver.TapWhenReady("Tabs/Relic");
    shoot("relics");
    driver.Tap("Relics/Content/Slot#2");
    shoot("relic");
    driver.PressKey(Key::Back);
    Gamemanager& manager = *Gamemanager::Instance();
    // Opened directly with the unique item, so the tour needs no box and no random draw.
    manager.MessageBox->openItemWindow->Open(unique);
    shoot("new-item", 0.5f);
    driver.PressKey(Key::Confirm);
    manager.CloseMenuWindow();

    // The altar is placed 500 units off, away from the level's own rooms. The menu needs the
    // component and not the hero standing near it.
    manager.OpenGuardianMenu(*Instantiate(LoadTemplate("Dungeons/GuadiansAngel"), Vec3(500, 0, 0)).Get<GuardianMenu>());
    shoot("altar", 2);
    driver.Tap("Menu/Game_Enchant_SetArmorEnchant");
    shoot("enchant-armor");
    driver.PressKey(Key::Back);
    driver.TapWhenReady("Menu/Game_Enchant_SetWeaponEnc");
    driver.TapWhenReady("Game_Enchant_Enchan");
    shoot("enchant-weapon");

    // Leaving waits until the hero can act again after the menus. It comes last because it takes
    // the game out of the level.
    driver.WaitUntil(HeroCanAct);
    manager.GoCharacterSelect();
    driver.Until("StartGame");
    shoot("dressed-hero", 1.5f);
}

// Loot left behind as the hero walks on, so that it slides to the screen's edge with its plates.
void DropAndWalkOn(Driver& driver, const ItemDataBase& table, const Sightseer& shoot) {
    // Read once before the walk, so the drops are laid out around the spot where the hero started.
    const Vec3 hero = Hero::Instance()->Position();
    int turn = 0;
    for (const int id : {1301, 10001, 12301}) {
        // turn++ - 1 runs through -1, 0 and 1, which puts the three drops at -1.5, 0 and 1.5 along
        // the forward axis, to the left of the hero, who then walks right.
        const Vec3 place = hero + kForward * (1.5f * float(turn++ - 1)) - kRight;
        ItemManager::Drop(ItemManager::GenerateItem(table.GetItemByID(id), 2, eRarity_Epic, false), place, 0.1f);
    }
    driver.Wait(2);
    // The stick stays over during all three shots, so each shows the loot farther behind, and it
    // is centred again afterwards.
    driver.SetStick({1, 0});
    for (int shot = 1; shot <= 3; ++shot) {
        shoot(fmt::format("drops-at-the-edge-{}", shot), 0.4f);
    }
    driver.SetStick({0, 0});
}

void TourLoot(Driver& driver, const Sightseer& shoot) {
    EnterUntouchable(driver);
    driver.Wait(3);
    const Vec3 hero = Hero::Instance()->Position();
    const ItemDataBase& table = ItemManager::Instance().ItemDB;
    int turn = 0;
    for (const auto& [id, rarity] : {std::pair{1100, eRarity_Normal},
                                     {5000, eRarity_Rare},
                                     {1301, eRarity_Epic},
                                     {10001, eRarity_Unique},
                                     {12301, eRarity_Set},
                                     {16000, eRarity_Unique}}) {
        // Six items at steps of 60 degrees, from 0 to 300, make a full ring of radius 3.5 around
        // the hero, so their name plates stand apart.
        const Vec3 place = hero + Euler(0, 60.0f * turn++, 0) * kForward * 3.5f;
        ItemManager::Drop(ItemManager::GenerateItem(table.GetItemByID(id), 2, rarity, false), place, 0.4f);
        ItemManager::Drop(std::make_shared<Item_Gold>(1), hero, 1);
        // turn was already raised above, so it is 1 only on the first pass: one gem of the six
        // gets true.
        ItemManager::Drop(std::make_shared<Item_Gem>(1, turn == 1), hero, 1);
    }
    for (const BoostType boost : {Boost_Experience, Boost_Gold}) BoostManager::Instance()->AddBoost(boost, 1200);
    driver.Wait(3);
    Inventory::Instance()->ShowScrollItem(GiveItem(9001, eRarity_Epic));
    Inventory::Instance()->ShowScrollLevelUPItem(Record().MyEquipedList.front());
    shoot("drops");

    // Hangs the chests under the level's own "DungeonItems" and turns them all alike; the offsets
    // count from the hero's first position.
    const auto place = [&](const char* path, Vec3 offset) -> Entity& {
        return Instantiate(LoadTemplate(path), hero + offset, Euler(0, 200, 0), FindEntity("DungeonItems"));
    };
    place("Item/chest_Small", {-3, 0, 2});
    const Ref<TreasureBox> medium = place("Item/chest_Medium", {2, 0, -3}).Get<TreasureBox>();
    place("Item/chest_Epic", {-1.5f, 0, -1.5f}).SetName("EpicBox");
    // Gives the chests a moment in the scene before one of them is opened.
    driver.Wait(0.2f);
    medium->Open();
    // Switched on by hand, as the epic chest itself is not opened. It is switched off again below,
    // or it would cover the pictures of the walk.
    Gamemanager::Instance()->Canvas_Overlay->Find("EpicChestMenu")->SetActive(true);
    shoot("chests");
    Gamemanager::Instance()->Canvas_Overlay->Find("EpicChestMenu")->SetActive(false);
    DropAndWalkOn(driver, table, shoot);
}

void TourHoard(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(16);
    EnterLevel(driver);
    // Clears the level's own monsters, so that those in the picture come from the chest. It also
    // spares this tour the special layer the others use.
    for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) enemy->DestroyNow();
    Entity& chest = Instantiate(LoadTemplate("Item/chest_Epic"), Hero::Instance()->Position() + kRight,
                                Euler(0, 200, 0), FindEntity("DungeonItems"));
    // Set straight after the chest is made, before the game runs a step with it, so the template's
    // own type does not come into play.
    chest.Get<TreasureBox>()->boxType = TreasureBox::Box_Wave;
    shoot("wave-chest", 7);

    BoostManager::Instance()->AddBoost(Boost_ItemDropProbability, 3599);
    // Builds the level again and then waits for the boost offer to appear, since it is not there
    // at once.
    Gamemanager::Instance()->BuildCurrentLevel();
    driver.Until("RandomFreeBoost");
    shoot("boosts");
}

const Listed<WindowTour> kInventoryTour{{"inventory", TourInventory}};
const Listed<WindowTour> kLootTour{{"loot", TourLoot}};
const Listed<WindowTour> kHoardTour{{"hoard", TourHoard}};

}  // namespace
}  // namespace ember
