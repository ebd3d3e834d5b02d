/*
 * Turns a store product identifier into rubies, items and boosts, and keeps one loop running that
 * settles what is still owed. Credit picks the product's function, which hands its changes to
 * Grant; there CreditOnce writes them and the order's identity in one save. Extra items go through
 * DeliverOrKeep, so a full inventory delays them but not the rubies.
 */
#include "services/iap.h"

#include <array>
#include <functional>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "game/text/localization_text.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "items/open_item_window.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "services/lasting_service.h"
#include "services/owed_items.h"
#include "ui/windows/message_box.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

constexpr int kBonusMercenary = 18004;
constexpr int kBonusWing = 17002;
constexpr float kBoostSeconds = 3599;
// 24 hours make 86,400 seconds, held in ticks so that they can be added to Time::LocalTicks().
constexpr std::int64_t kCloudLockTicks = IAP::kCloudLockHours * 3600 * Time::kTicksPerSecond;

UIMessageBox& Box() {
    return *Gamemanager::Instance()->MessageBox;
}

// Ends every credit.
void PayRubies(int count) {
    const auto rubies = std::make_shared<Item_Gem>(count, true);
    Inventory::Instance()->AddItem(rubies, true);
    Inventory::Instance()->ShowScrollItem(rubies);
    Gamemanager::Instance()->UpdateFotuneText();
    Box().Close_Background();
}

ItemPtr UniqueItem(int id, int level) {
    return ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), level, eRarity_Unique, false);
}

void TellItIsKept() {
    Box().Open_Notice("Notice", "Message_KeptForYou");
}

// Saved once, with the order's identity; an order credited already only lets the player go on.
void Grant(const std::function<void()>& credit) {
    // The wrapped credit never declines, so false here can only mean that the record already names
    // this order.
    const bool credited = CreditOnce([&] {
        credit();
        return true;
    });
    // PayRubies did not run in this case, so the background it would have hidden is closed here.
    if (!credited) Box().Close_Background();
}

}  // namespace

Ref<IAP> IAP::Instance() {
    return ServiceInUse<IAP>();
}

std::string IAP::StoreId(int product) {
    return "jf0" + std::to_string(product);
}

void IAP::OnCreate() {
    // Only the copy that takes office starts the loop; a later scene's copy destroys its entity,
    // so debts are not polled twice.
    if (TakeOffice(*this))
        Start(WatchDebts());
    else
        GetEntity().Destroy();
}

// On real time, because a slot is freed in the menu, where the game clock stands still.
Routine IAP::WatchDebts() {
    for (;;) {
        co_await RealSeconds(0.5f);
        SettleDebts();
    }
}

void IAP::Credit(const std::string& storeId) {
    // The order of this list is the product numbering: "jf03" matches product 3 and runs entry 2,
    // Ruby1100.
    static constexpr std::array<void (*)(), kProducts> kCredits{InvenPlus, Ruby300, Ruby1100, Ruby6000};
    for (int product = 1; product <= kProducts; ++product) {
        if (storeId == StoreId(product)) return kCredits[product - 1]();
    }
    Log::Warning("The store reported an order of the unknown product \"{}\"", storeId);
}

void IAP::InvenPlus() {
    Grant([] {
        using enum BoostType;
        for (const BoostType boost : {Boost_Experience, Boost_Gold, Boost_Gem, Boost_ItemRarity})
            BoostManager::Instance()->AddBoost(boost, kBoostSeconds);
        // Set rather than added to, so crediting it again leaves 4. UpdateNumInventory must follow
        // to pick up the new number.
        Record().nNumInven = 4;
        Inventory::Instance()->UpdateNumInventory();
        PlayUISound("BuyItem");
        PayRubies(200);
        MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Message_AddInven"); }, 0);
    });
}

void IAP::Ruby300() {
    Grant([] {
        Record().bNoAds = true;
        PayRubies(300);
    });
}

void IAP::Ruby1100() {
    Grant([] {
        Box().TempItem = UniqueItem(kBonusMercenary, 1);
        const bool given = DeliverOrKeep(Box().TempItem);
        if (given) Box().SaveCloud();
        PayRubies(1200);
        // Told last, because PayRubies closes the message box's background and would do so under
        // an open notice.
        if (!given) TellItIsKept();
    });
}

void IAP::Ruby6000() {
    Grant([] {
        Record().loadTime = Time::LocalTicks() + kCloudLockTicks;
        const ItemPtr wing = UniqueItem(kBonusWing, Record().nMaxFloor);
        // Marked before delivery, since DeliverOrKeep may write the item out at once.
        wing->bNew = true;
        const bool given = DeliverOrKeep(wing);
        if (given) Box().openItemWindow->Open(wing);
        PayRubies(6000);
        if (!given) TellItIsKept();
    });
}

}  // namespace ember
