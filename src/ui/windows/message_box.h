#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class ItemBase;
class OpenItemWindow;
class OpenMercWindow;
struct ShopDBClass;

// The one dialog host. Its own object is the dim background that catches every touch behind a panel.
class UIMessageBox : public Component {
public:
    void OnDisable() override;

    // Both arguments are text keys.
    void Open_Notice(const std::string& titleKey, const std::string& contentKey);
    void Close_Notice();
    void Open_Background();
    void Close_Background();
    void Open_warningLoad();
    void Close_warningLoad();
    static std::string GetThousandCommaText(int value);

    // A row of the shop table, or one of the video boxes.
    static constexpr int kEquipmentBox = -1, kRubyBox = -2, kGoldBox = -3;
    void Open_ShopBuy(int nShopID);
    void Close_ShopBuy();
    void BuyItem();
    void SignInAndIAPInit();
    // Credits the confirmed row's price instead of charging it. Bound to no control.
    void AddFortune();

    // The answers of the three video boxes, and their grants.
    void EquipShopAdCall(bool result);
    void RedDaimondAdCall(bool result);
    void FreeGoldAd_ButtonCall(bool result);
    void BuyRandomBox();
    // From level 14 on the equipment box gives a set piece or an enchant scroll instead of gear.
    static bool RandomBoxGivesSets();
    void BuyRuby();
    void BuyGold();

    // The store's answers for products 1 to 4.
    void BuyRubyivenCall(bool result);
    void BuyRuby300Call(bool result);
    void BuyRuby1100Call(bool result);
    void BuyRuby6000Call(bool result);

    // Saves and presents `TempItem`. Despite its name, it makes no cloud copy.
    void SaveCloud();

    Ref<Entity> notice_Root;
    Ref<ui::Text> notice_Title, notice_Content, notice_OK;
    Ref<Entity> ShopBuy_Root;
    Ref<ui::Image> ShopBuy_Icon;
    Ref<ui::Text> ShopBuy_ItemName, ShopBuy_ItemContent, ShopBuy_ItemPrice;
    Ref<Entity> warningLoad_Root;
    Ref<ui::Text> warningLoad_Title, warningLoad_Content, warningLoad_Cancel, warningLoad_OK;
    Ref<Entity> Image_Gold, Image_Ruby;
    const ShopDBClass* shopItem = nullptr;
    std::shared_ptr<ItemBase> TempItem;
    Ref<OpenItemWindow> openItemWindow;
    Ref<OpenMercWindow> openMercWindow;

private:
    void _BuyRandomBox();
    void _BuyRandomBox2();
    void _BoxRuby();
    void _BoxGold();
};

}  // namespace ember
