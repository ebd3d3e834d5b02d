/*
 * Copies items, names gold and gems by their amount, and rolls whether a shot goes through. Each
 * class clones itself, so a copy made through an ItemPtr keeps its derived type.
 */
#include "items/item_base.h"

#include "platform/core/number_format.h"
#include "platform/core/random.h"

namespace ember {

bool ItemBase::RollsThrough() const {
    // The draw starts at 1, so a ratio of 0 fails and one of 100 passes for certain.
    return Random::Range(1, 100) <= nThroughRatio;
}

ItemPtr ItemBase::Clone() const {
    return std::make_shared<ItemBase>(*this);
}

Item_Gold::Item_Gold(int amount) : Gold(amount) {
    ItemType = eItemType_Gold;
    ItemName = GetThousandCommaText(amount);
}

ItemPtr Item_Gold::Clone() const {
    return std::make_shared<Item_Gold>(*this);
}

std::string Item_Gold::GetThousandCommaText(int amount) {
    return FormatNumber(amount, "#,###");
}

Item_Gem::Item_Gem(int count, bool ruby) : GemCount(count), bRuby(ruby) {
    ItemType = eItemType_Gem;
    ItemName = GetThousandCommaText(count);
}

ItemPtr Item_Gem::Clone() const {
    return std::make_shared<Item_Gem>(*this);
}

std::string Item_Gem::GetThousandCommaText(int count) {
    return FormatNumber(count, "#,###");
}

}  // namespace ember
