/*
 * Writes the price from the quote callback whenever the component is enabled, or a default
 * SalePrice if no callback is set.
 */
#include "items/sale_quote.h"

#include "items/inventory.h"
#include "platform/scene/entity.h"

namespace ember {

void SaleQuote::OnEnable() {
    const SalePrice price = quote ? quote() : SalePrice{};
    SetTextIfPresent(goldText, "+" + Inventory::GetThousandCommaText(price.gold));
    SetTextIfPresent(gemText, "+" + Inventory::GetThousandCommaText(price.gems));
    ShowIfPresent(gemPart, price.gems > 0);
}

}  // namespace ember
