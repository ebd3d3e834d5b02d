/*
 * Turns the deepest floor reached into shop prices, writing each to the shop's row and to its
 * label so that the two agree. Enabling either page sets the prices anew from the step table.
 * UI_Inventory also opens and closes the inventory along with its page.
 */
#include "items/ui_inventory.h"

#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

struct PriceStep {
    int fromFloor;
    int box;
    int tenPotions;
    int thirtyPotions;
};

// Highest floor first, because the first step that fits wins: floor 120 passes over 200 and 150
// and takes 100. The INT32_MIN step fits any floor, so CurrentStep() can dereference its result
// unchecked.
constexpr PriceStep kSteps[] = {{200, 1500, 250, 700}, {150, 1250, 200, 600}, {100, 1000, 200, 600},
                                {60, 750, 150, 450},   {20, 500, 150, 450},   {INT32_MIN, 300, 100, 300}};

const PriceStep& CurrentStep() {
    return *std::ranges::find_if(kSteps, [](const PriceStep& step) { return Record().nMaxFloor >= step.fromFloor; });
}

void SetPrice(int rowId, int gold, const Ref<ui::Text>& label) {
    ShopDBClass* row = ItemManager::Instance().ShopDB.GetShopDataByID(rowId);
    if (!row) return;
    row->nGoldPrice = gold;
    label->SetText(Inventory::GetThousandCommaText(gold));
}

}  // namespace

void UI_Inventory::OnEnable() {
    ChangeRanBoxPrice();
    ChangePotionPrice();
    Inventory::Instance()->Open();
}

void UI_Inventory::OnDisable() {
    if (const Ref<Inventory> inventory = Inventory::Instance()) inventory->Close();
}

int UI_Inventory::GetRanBoxPrice() {
    return CurrentStep().box;
}
int UI_Inventory::Get10HPPotionPrice() {
    return CurrentStep().tenPotions;
}
int UI_Inventory::Get30HPPotionPrice() {
    return CurrentStep().thirtyPotions;
}

// The row number runs on through the three loops, so the order of the labels is the order of rows
// 0 to 10. A base of 300 gives 600, 300 and 450.
void UI_Inventory::ChangeRanBoxPrice() {
    const int base = GetRanBoxPrice();
    int row = 0;
    for (const auto& label : {text_Melee, text_Gunner, text_Magician}) SetPrice(row++, base * 2, label);
    for (const auto& label : {text_Helm, text_Armor, text_Pant, text_Belt, text_Boots, text_Glove})
        SetPrice(row++, base, label);
    for (const auto& label : {text_Amul, text_Ring}) SetPrice(row++, base * 3 / 2, label);
}

void UI_Inventory::ChangePotionPrice() {
    SetPrice(100, Get10HPPotionPrice(), text_10HP);
    SetPrice(101, Get30HPPotionPrice(), text_30HP);
}

void ShopPrices::OnEnable() {
    window->ChangeRanBoxPrice();
    window->ChangePotionPrice();
}

}  // namespace ember
