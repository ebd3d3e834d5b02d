#include "services/owed_items.h"

#include <algorithm>

#include "allies/mercenary.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "items/inventory.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "services/iap.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

// Orders, each the product, a slash and the order's identity, and then a blank. Earlier releases wrote the product
// alone.
constexpr const char* kProductsKey = "owed_products";
// Each kept item under a key of its own: this, then the item's identity. The text is an otherwise empty record in the
// save's format, holding the one item.
constexpr std::string_view kItemPrefix = "owed_item ";
// Earlier releases kept every item in one such record, under this key.
constexpr const char* kOldItemsKey = "owed_items";
// The product of the order by which the store says that its list was damaged and orders may be lost.
constexpr std::string_view kUnreadableOrders = "?";
// What an order kept while it was credited is known by.
constexpr std::string_view kKeptSuffix = "/kept";

struct Debts {
    std::string orderInHand;
    bool answeredNow = false;
    bool unreadable = false;  // something owed could not be read, and the player is still to be told
    bool preferencesChecked = false;
};

Debts& TheDebts() {
    return Global<Debts>();
}

bool HoldsRecord() {
    return MyInfo::Instance().currentCharInfo != nullptr;
}

bool Credited(std::string_view id) {
    return HoldsRecord() && std::ranges::count(Record().creditedOrders, id) > 0;
}

std::string ItemKey(std::string_view id) {
    return std::string(kItemPrefix) + std::string(id);
}

// Whatever owed cannot be read is taken out of the way, with a copy of the file that held it, and the player is told.
void SetAside(const std::string& key, std::string_view problem) {
    const std::string path = DataPath("preferences.json");
    Log::Warning("{} of {} cannot be read ({}); set aside in {}", key, path, problem,
                 KeepDamagedCopy(path).value_or("nothing"));
    Preferences::Remove(key);
    TheDebts().unreadable = true;
}

struct Owed {
    std::string product;
    std::string order;
};

std::vector<Owed> ReadOwedProducts() {
    std::vector<Owed> owed;
    const std::string text = Preferences::GetString(kProductsKey);
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        const size_t slash = entry.find('/');
        owed.push_back({entry.substr(0, slash), slash == entry.npos ? "" : entry.substr(slash + 1)});
    }
    return owed;
}

void WriteOwedProducts(const std::vector<Owed>& owed) {
    std::string text;
    for (const Owed& entry : owed) text += entry.product + "/" + entry.order + " ";
    text.empty() ? Preferences::Remove(kProductsKey) : Preferences::SetString(kProductsKey, text);
}

// An identity that no kept item, owed product or credit has: the prefix and a number.
std::string NewIdentity(std::string_view prefix, const std::vector<Owed>& owed) {
    int last = 0;
    const auto note = [&](std::string_view id) {
        if (id.starts_with(prefix)) last = std::max(last, ParseInt(id.substr(prefix.size())).value_or(0));
    };
    for (const std::string& key : Preferences::KeysStartingWith(kItemPrefix)) note(key.substr(kItemPrefix.size()));
    for (const Owed& entry : owed) note(entry.order);
    if (HoldsRecord())
        for (const std::string& id : Record().creditedOrders) note(id);
    return std::string(prefix) + std::to_string(last + 1);
}

// Orders of an earlier release, written without an identity, are given one, on the disk, before any is credited.
std::vector<Owed> OwedProducts() {
    if (Preferences::Has(kProductsKey) && !Preferences::HasText(kProductsKey)) {
        SetAside(kProductsKey, "not a text");
        Preferences::Save();
    }
    std::vector<Owed> owed = ReadOwedProducts();
    if (std::ranges::none_of(owed, &std::string::empty, &Owed::order)) return owed;
    for (Owed& entry : owed)
        if (entry.order.empty()) entry.order = NewIdentity("owed-", owed);
    WriteOwedProducts(owed);
    return Preferences::Save() ? owed : std::vector<Owed>();
}

std::vector<ItemPtr> ItemsOf(const std::string& text) {
    const auto json = DecryptSave(text);
    if (!json) throw DataError("not in the save's format");
    return RecordFromJson(*json).MyItemList;
}

std::string Parcel(const ItemPtr& item) {
    _CharacterInfo parcel;
    parcel.MyItemList = {item};
    return EncryptSave(RecordToJson(parcel));
}

// Earlier releases kept all items in one record; each gets a key of its own.
void SplitOldKeptItems() {
    if (!Preferences::Has(kOldItemsKey)) return;
    try {
        for (const ItemPtr& item : ItemsOf(Preferences::GetString(kOldItemsKey)))
            Preferences::SetString(ItemKey(NewIdentity("kept-", ReadOwedProducts())), Parcel(item));
        Preferences::Remove(kOldItemsKey);
    } catch (const DataError& error) {
        SetAside(kOldItemsKey, error.what());
    }
    Preferences::Save();
}

struct Kept {
    std::string id;
    ItemPtr item;
};

std::vector<Kept> KeptItems() {
    SplitOldKeptItems();
    std::vector<Kept> kept;
    for (const std::string& key : Preferences::KeysStartingWith(kItemPrefix)) {
        try {
            const std::vector<ItemPtr> items = ItemsOf(Preferences::GetString(key));
            if (items.size() != 1) throw DataError("not one item");
            kept.push_back({key.substr(kItemPrefix.size()), items.front()});
        } catch (const DataError& error) {
            SetAside(key, error.what());
            Preferences::Save();
        }
    }
    return kept;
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

bool IsProduct(const std::string& product) {
    for (int number = 1; number <= IAP::kProducts; ++number)
        if (product == IAP::StoreId(number)) return true;
    return false;
}

// Each is struck off once its credit is saved; one the record holds already is only struck off. One that names no
// product was damaged, in the store's file or here.
void CreditOwedProducts() {
    for (const Owed& owed : OwedProducts()) {
        if (IsProduct(owed.product)) {
            const OrderInHand hand(owed.order);
            IAP::Credit(owed.product);
        } else if (owed.product == kUnreadableOrders) {
            // The store kept its own copy, and names it as the order's identity.
            Log::Warning("Orders of the store could not be read; its list is kept as {}", owed.order);
            TheDebts().unreadable = true;
        } else {
            Log::Warning("An order of \"{}\" cannot be read; {} is kept as {}", owed.product,
                         DataPath("preferences.json"),
                         KeepDamagedCopy(DataPath("preferences.json")).value_or("nothing"));
            TheDebts().unreadable = true;
        }
        std::vector<Owed> rest = ReadOwedProducts();
        std::erase_if(rest, [&](const Owed& entry) { return entry.order == owed.order; });
        WriteOwedProducts(rest);
        Preferences::Save();
    }
}

void DeliverKeptItems() {
    for (const Kept& kept : KeptItems()) {
        const OrderInHand hand(kept.id);
        const bool given = CreditOnce([&] { return Deliver(kept.item); });
        if (!given && !Credited(kept.id)) continue;  // still no room
        Preferences::Remove(ItemKey(kept.id));
        Preferences::Save();
        if (given) Inventory::Instance()->ShowScrollItem(kept.item);
    }
}

// Told once a level runs, like any debt.
void NoteUnreadablePreferences() {
    if (std::exchange(TheDebts().preferencesChecked, true)) return;
    for (const std::string& key : Preferences::Unreadable())
        if (key.starts_with("owed")) TheDebts().unreadable = true;
}

}  // namespace

OrderInHand::OrderInHand(std::string order, bool answeredNow)
    : outerOrder(std::exchange(TheDebts().orderInHand, std::move(order))),
      outerAnsweredNow(std::exchange(TheDebts().answeredNow, answeredNow)) {}

OrderInHand::~OrderInHand() {
    TheDebts().orderInHand = std::move(outerOrder);
    TheDebts().answeredNow = outerAnsweredNow;
}

bool CanReceiveGoods() {
    return Gamemanager::Instance() && !IsSaveFileSealed();
}

bool CreditOnce(const std::function<bool()>& credit) {
    const std::string order = TheDebts().orderInHand;
    if (!TheDebts().answeredNow && Credited(order)) return false;
    const MyInfo::HeldSaves held;
    if (!credit()) return false;
    if (!order.empty()) Record().creditedOrders.push_back(order);
    MyInfo::Instance().Save_currentCharInfo();
    return true;
}

bool DeliverOrKeep(const ItemPtr& item) {
    const Debts& debts = TheDebts();
    std::string id = debts.orderInHand.empty() ? "" : debts.orderInHand + std::string(kKeptSuffix);
    if (!id.empty() && (Preferences::Has(ItemKey(id)) || Credited(id))) {
        // Credited again after a kill: what the first credit kept is on its way, or has come already.
        if (!debts.answeredNow) return false;
        id.clear();
    }
    if (Deliver(item)) return true;
    if (id.empty()) id = NewIdentity("kept-", ReadOwedProducts());
    Preferences::SetString(ItemKey(id), Parcel(item));
    Preferences::Save();
    return false;
}

void OweProduct(const std::string& order) {
    const size_t blank = order.find(' ');
    Owed owed{order.substr(0, blank), blank == order.npos ? "" : order.substr(blank + 1)};
    std::vector<Owed> all = ReadOwedProducts();
    if (owed.order.empty()) owed.order = NewIdentity("owed-", all);
    if (Credited(owed.order) || std::ranges::count(all, owed.order, &Owed::order) > 0) return;
    all.push_back(owed);
    WriteOwedProducts(all);
    Preferences::Save();
}

void SettleDebts() {
    NoteUnreadablePreferences();
    if (!Preferences::Has(kProductsKey) && !Preferences::Has(kOldItemsKey) &&
        Preferences::KeysStartingWith(kItemPrefix).empty() && !TheDebts().unreadable)
        return;
    // Not under the loading screen, where the player would miss it.
    if (!CanReceiveGoods() || !Gamemanager::Instance()->bStartGame) return;
    CreditOwedProducts();
    DeliverKeptItems();
    if (std::exchange(TheDebts().unreadable, false))
        Gamemanager::Instance()->MessageBox->Open_Notice("Notice", "Message_OwedUnreadable");
}

}  // namespace ember
