#include "items/item_base.h"

#include "game/text/number_text.h"

namespace ember {
namespace {

std::string AmountText(int amount) {
    return amount == 0 ? std::string() : ThousandCommaText(amount);
}

}  // namespace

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
    return AmountText(amount);
}

Item_Gem::Item_Gem(int count, bool ruby) : GemCount(count), bRuby(ruby) {
    ItemType = eItemType_Gem;
    ItemName = GetThousandCommaText(count);
}

ItemPtr Item_Gem::Clone() const {
    return std::make_shared<Item_Gem>(*this);
}

std::string Item_Gem::GetThousandCommaText(int count) {
    return AmountText(count);
}

}  // namespace ember
