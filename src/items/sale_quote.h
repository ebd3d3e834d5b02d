#pragma once

#include <functional>

#include "items/item_rules.h"
#include "items/item_widgets.h"

namespace ember {

// What a sale would bring, shown by a question before the player confirms it: the figures are read each time the
// question opens, since the items chosen change in between.
class SaleQuote : public Component {
public:
    void OnEnable() override;

    std::function<SalePrice()> quote;
    Ref<ui::Text> goldText, gemText;
    Ref<Entity> gemPart;  // hidden when the sale brings no gems
};

}  // namespace ember
