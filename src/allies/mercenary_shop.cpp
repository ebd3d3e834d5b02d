/*
 * Matches the shop's entries against the hired roster and switches button, price and sold-out mark
 * either way, using entries collected once in OnCreate.
 */
#include "allies/mercenary_shop.h"

#include "game/record/my_info.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"

namespace ember {

void MercenaryShop::OnCreate() {
    listMercShop = ItemRoot->Children();
}

void MercenaryShop::MarkSoldOut() {
    for (const Ref<Entity>& entry : listMercShop) {
        // Ids are compared as text, so the entry for id 12 must be named exactly "12".
        const bool owned = std::ranges::any_of(Record().MyMercenaryList, [&](const ItemPtr& merc) {
            return std::to_string(merc->nItemID) == entry->Name();
        });
        const Ref<Entity> button = entry->Find("BuyButton");
        button->Get<ui::Button>()->interactable = !owned;
        button->Find("Price")->SetActive(!owned);
        button->Find("SoldOut")->SetActive(owned);
    }
}

}  // namespace ember
