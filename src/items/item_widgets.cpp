/*
 * Setters that check for a missing part first, so callers need no null test of their own.
 */
#include "items/item_widgets.h"

#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

void ShowIfPresent(const Ref<Entity>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetTextIfPresent(const Ref<ui::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace ember
