/*
 * Loads the item and shop tables once, fills in icons from an item's row, and sorts items by what
 * may be done with them. The icon lookups read ItemDB, so LoadDB has to run before them.
 */
#include "items/item_manager.h"

#include "items/item_table_reader.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// An unknown id is logged and leaves the icon as it was.
void LoadIconOfRow(const ItemDataBase& table, int id, std::string& icon) {
    if (const ItemDBClass* row = table.GetItemByID(id))
        icon = row->Icon_sprite;
    else
        Log::Warning("아이템 DB 오류 : {}", id);
}

}  // namespace

ItemManager& ItemManager::Instance() {
    return Global<ItemManager>();
}

void ItemManager::LoadDB() {
    if (bIsLoaded) return;
    ItemDB.database.clear();
    ReadItemTable(LoadAsset("tables/ItemDB.json"), ItemDB);
    ItemDB.fragDB();
    constexpr std::string_view kShopTable = "tables/ShopDB.json";
    // The shop table is optional, and it is read against the item rows, so these must be in place
    // first.
    if (AssetExists(kShopTable)) ReadShopTable(LoadAsset(kShopTable), ShopDB, ItemDB);
    bIsLoaded = true;
}

void ItemManager::LoadIcon(ItemBase& item) const {
    LoadIconOfRow(ItemDB, item.nItemID, item.Icon);
}

const std::string& ItemManager::LoadIconOnce(ItemBase& item) const {
    // An icon that stays empty, as for an unknown id, is looked up again on the next call.
    if (item.Icon.empty()) LoadIcon(item);
    return item.Icon;
}

void ItemManager::LoadIcon(RelicBase& relic) const {
    LoadIconOfRow(ItemDB, relic.nItemID, relic.Icon);
}

bool ItemManager::isEquipItem(const ItemBase& item) {
    return isLevelUpItem(item) || item.ItemType == eItemType_Avatar || item.ItemType == eItemType_Wing;
}

bool ItemManager::isDisassembleItem(const ItemBase& item) {
    // Unlike isEquipItem, this takes relics and leaves out costumes.
    return isLevelUpItem(item) || item.ItemType == eItemType_Relic || item.ItemType == eItemType_Wing;
}

bool ItemManager::isLevelUpItem(const ItemBase& item) {
    return IsGear(item.ItemType);
}

}  // namespace ember
