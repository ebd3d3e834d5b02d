/*
 * Opens the shop panel for a table row, or offers a video for one of the box ids, and credits
 * store products once they are paid. A video id returns early and leaves `shopItem` alone; a table
 * row is kept there until `BuyItem` reads it. Signing in to the games service comes before the
 * store is initialized, and a failed sign-in ends in a notice.
 */
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/record/wallet.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/host/games_service.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/gpgs_util.h"
#include "services/iap.h"
#include "services/reward_video.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

// Numbered apart from the box ids: -3 is the equipment video here, but the gold box to
// `Open_ShopBuy`.
constexpr int kEquipmentBoxVideo = -3, kRubyBoxVideo = -4, kGoldBoxVideo = -6;

void CreditProduct(UIMessageBox& box, bool paid, const char* event, void (*credit)()) {
    // An unpaid answer changes nothing, logs nothing and opens nothing.
    if (!paid) return;
    LogBuy(event);
    // `BuyItem` closes the box once the order is placed, so a later answer has to bring the
    // background back.
    box.Open_Background();
    credit();
}

void StartPurchasing() {
    // Repeated calls are harmless to a store that is already initialized.
    if (!IAP::Instance()->IsInitialized()) IAP::Instance()->InitializePurchasing();
}

}  // namespace

void UIMessageBox::Open_ShopBuy(int nShopID) {
    switch (nShopID) {
        case kEquipmentBox:
            // Checked before the video is offered, so that nobody watches one for gear that has no
            // room. The other two boxes pay currency and need no slot.
            if (Inventory::Instance()->GetRemainingNumNoramlSlot() <= 0)
                return Open_Notice("Notice", "Message_InvenFull");
            return OfferRewardVideo(kEquipmentBoxVideo, ui::Call(*this, &UIMessageBox::EquipShopAdCall));
        case kRubyBox: return OfferRewardVideo(kRubyBoxVideo, ui::Call(*this, &UIMessageBox::RedDaimondAdCall));
        case kGoldBox: return OfferRewardVideo(kGoldBoxVideo, ui::Call(*this, &UIMessageBox::FreeGoldAd_ButtonCall));
    }
    // An unknown id also clears the earlier choice, so `BuyItem` cannot charge for a row that is
    // no longer shown.
    shopItem = ItemManager::Instance().ShopDB.GetShopDataByID(nShopID);
    if (!shopItem) return;

    Open_Background();
    ShopBuy_Root->SetActive(true);
    LocalizedLabel::Follow(*ShopBuy_ItemName, shopItem->strName);
    LocalizedLabel::Follow(*ShopBuy_ItemContent, shopItem->strShopContent);
    // Gold comes first, as in `Pay`, so the price shown is the one charged. A row with neither
    // price is labelled from the text key made of its name and "_Price".
    const bool forGold = shopItem->nGoldPrice > 0, forRubies = !forGold && shopItem->nRubyPrice > 0;
    Image_Gold->SetActive(forGold);
    Image_Ruby->SetActive(forRubies);
    // The row is copied, so the label does not depend on `shopItem`, which the next opening
    // replaces.
    LocalizedLabel::Follow(*ShopBuy_ItemPrice, [row = *shopItem, forGold, forRubies] {
        return forGold     ? GetThousandCommaText(row.nGoldPrice)
               : forRubies ? GetThousandCommaText(row.nRubyPrice)
                           : LocalizationText::GetText(row.strName + "_Price");
    });
    ShopBuy_Icon->sprite = shopItem->Icon;
}

void UIMessageBox::Close_ShopBuy() {
    ShopBuy_Root->SetActive(false);
    Close_Background();
}

void UIMessageBox::BuyRubyivenCall(bool result) {
    CreditProduct(*this, result, "ExpandInventory_Success", IAP::InvenPlus);
}
void UIMessageBox::BuyRuby300Call(bool result) {
    CreditProduct(*this, result, "Ruby300_Success", IAP::Ruby300);
}
void UIMessageBox::BuyRuby1100Call(bool result) {
    CreditProduct(*this, result, "Ruby1200_Success", IAP::Ruby1100);
}
void UIMessageBox::BuyRuby6000Call(bool result) {
    CreditProduct(*this, result, "Ruby6000_Success", IAP::Ruby6000);
}

void UIMessageBox::SignInAndIAPInit() {
    if (GPGSUtil::Instance()->IsAuthenticated) return StartPurchasing();
    // The answer may come after the box is gone, so the box is checked before the notice. The
    // sign-in state is recorded and purchasing started without it.
    host::GamesService::Instance().SignIn([box = Ref(*this)](bool signedIn) {
        GPGSUtil::Instance()->IsAuthenticated = signedIn;
        if (signedIn)
            StartPurchasing();
        else if (box)
            box->Open_Notice("Message_LoginFail", "Message_GoogleFail");
    });
}

void UIMessageBox::AddFortune() {
    // Nothing is credited without a chosen row, nor for a row that has neither price.
    if (!shopItem) return;
    if (shopItem->nRubyPrice > 0)
        Credit(Record().nRuby, shopItem->nRubyPrice);
    else if (shopItem->nGoldPrice > 0)
        Credit(Record().nMoney, shopItem->nGoldPrice);
}

}  // namespace ember
