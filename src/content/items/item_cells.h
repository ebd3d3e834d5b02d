#pragma once

#include <functional>

#include "content/kit/kit.h"
#include "items/item_slots.h"

// The pieces that the item windows share.
namespace ember {

// The side pages (disassembly, the porter's bag) take the equipment panel's place, at the left of the inventory page.
inline constexpr float kEquipmentPanelWidth = 460;

// Gives a slot of the kit every mark that an item slot can show.
void AddItemMarks(UIItemSlot& slot);

template <class SlotType>
SlotType& AddItemCell(Entity& grid, float size) {
    auto& slot = kit::Slot<SlotType>(grid, "Slot", size);
    AddItemMarks(slot);
    return slot;
}

// "Arrow", with its four hidden arrows: red or green, over a sword for attack and a shield for defence.
ui::Stack& AddCompareArrows(Entity& parent, float size, bool captioned = false);
ui::Image& AddProtectMark(Entity& parent);
// A hidden number or level in a slot's corner.
ui::Text& AddCornerText(Entity& slot, std::string name, ui::Anchor corner);

// A hidden question over all of `parent`. Either answer hides it again.
Entity& AddConfirmation(Entity& parent, std::string name, const std::string& questionKey, const std::string& actionKey,
                        std::function<void()> action);
// A question to sell, which says what the sale brings as it opens.
Entity& AddSaleConfirmation(Entity& parent, std::string name, const std::string& questionKey,
                            std::function<SalePrice()> quote, std::function<void()> action);

}  // namespace ember
