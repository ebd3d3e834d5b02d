#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// On the inventory's page: tells the inventory when the page is shown and hidden, and sets the shop's prices
// that follow the deepest floor.
class UI_Inventory : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static int GetRanBoxPrice();
    static int Get10HPPotionPrice();
    static int Get30HPPotionPrice();
    void ChangeRanBoxPrice();
    void ChangePotionPrice();

    Ref<ui::Text> text_Melee, text_Gunner, text_Magician;
    Ref<ui::Text> text_Helm, text_Armor, text_Pant, text_Belt, text_Boots, text_Glove, text_Amul, text_Ring;
    Ref<ui::Text> text_10HP, text_30HP;
};

// On the shop's page, at which the menu may open without ever showing the inventory.
class ShopPrices : public Component {
public:
    void OnEnable() override;

    Ref<UI_Inventory> window;
};

}  // namespace ember
