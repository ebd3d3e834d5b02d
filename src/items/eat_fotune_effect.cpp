/*
 * Writes a currency amount into its counter with thousands separators, leaving the text alone
 * while the counter's entity is inactive.
 */
#include "items/eat_fotune_effect.h"

#include "game/text/number_text.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

void UI_EatFotuneEffect::Go_AniText(int nNumber) {
    if (GetEntity().IsActive()) text->SetText(GetThousandCommaText(nNumber));
}

std::string UI_EatFotuneEffect::GetThousandCommaText(int number) {
    return ThousandCommaText(number);
}

}  // namespace ember
