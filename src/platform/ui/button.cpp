/*
 * Answers a pointer click with feedback and then the handlers, or ignores it when there is no
 * handler.
 */
#include "platform/ui/button.h"

#include "platform/ui/text.h"

namespace ember::ui {

Text& Button::Label() const {
    return *GetEntity().GetInChildren<Text>(true);
}

void Button::OnPointerClick() {
    if (onClick.Empty()) return;
    onFeedback();
    onClick();
}

}  // namespace ember::ui
