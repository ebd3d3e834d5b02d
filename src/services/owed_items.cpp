#include "services/owed_items.h"

#include "allies/mercenary.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "items/inventory.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "services/iap.h"

namespace ember {
namespace {

constexpr const char* kProductsKey = "owed_products";  // identifiers, each followed by a blank
constexpr const char* kItemsKey = "owed_items";        // an otherwise empty record in the save's format

void Store(const char* key, const std::string& text) {
    text.empty() ? Preferences::Remove(key) : Preferences::SetString(key, text);
    Preferences::Save();
}

std::vector<ItemPtr> KeptItems() {
    if (!Preferences::Has(kItemsKey)) return {};
    try {
        return RecordFromJson(DecryptSave(Preferences::GetString(kItemsKey)).value_or("")).MyItemList;
    } catch (const DataError& error) {
        Log::Warning("The items kept for delivery cannot be read: {}", error.what());
        Store(kItemsKey, "");
        return {};
    }
}

void Keep(std::vector<ItemPtr> items) {
    _CharacterInfo parcel;
    parcel.MyItemList = std::move(items);
    Store(kItemsKey, parcel.MyItemList.empty() ? "" : EncryptSave(RecordToJson(parcel)));
}

bool Deliver(const ItemPtr& item) {
    ItemManager::Instance().LoadIcon(*item);
    if (item->ItemType == eItemType_Mercenary) {
        if (Mercenary::Instance()->GetRemainingNumNoramlSlot() <= 0) return false;
        Mercenary::Instance()->AddItem(item, true);
    } else if (!Inventory::Instance()->AddItem(item, true)) {
        return false;
    }
    MyInfo::Instance().Save_currentCharInfo();
    return true;
}

// One at a time, each struck off right after its credit is saved.
void CreditOwedProducts() {
    for (std::string owed = Preferences::GetString(kProductsKey); !owed.empty();) {
        const std::string productId = owed.substr(0, owed.find(' '));
        owed.erase(0, productId.size() + 1);
        IAP::Credit(productId);
        Store(kProductsKey, owed);
    }
}

void DeliverKeptItems() {
    std::vector<ItemPtr> items = KeptItems();
    for (const ItemPtr& item : std::vector(items)) {
        if (!Deliver(item)) continue;
        std::erase(items, item);
        Keep(items);
        Inventory::Instance()->ShowScrollItem(item);
    }
}

}  // namespace

bool CanReceiveGoods() {
    return Gamemanager::Instance() && !IsSaveFileSealed();
}

bool DeliverOrKeep(const ItemPtr& item) {
    if (Deliver(item)) return true;
    std::vector<ItemPtr> items = KeptItems();
    items.push_back(item);
    Keep(std::move(items));
    return false;
}

void OweProduct(const std::string& productId) {
    Store(kProductsKey, Preferences::GetString(kProductsKey) + productId + " ");
}

void SettleDebts() {
    if (!Preferences::Has(kProductsKey) && !Preferences::Has(kItemsKey)) return;
    // Not under the loading screen, where the player would miss it.
    if (!CanReceiveGoods() || !Gamemanager::Instance()->bStartGame) return;
    CreditOwedProducts();
    DeliverKeptItems();
}

}  // namespace ember
