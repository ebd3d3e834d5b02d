/*
 * Gives a control the look of its state; the first case that holds wins, so a greyed control shows
 * neither press nor hover.
 */
#include "platform/ui/control.h"

namespace ember::ui {

void Control::Adjust(Look& look) const {
    if (!interactable || greyed) {
        look.grey = true;
        look.tint = look.tint.Shaded(0.7f);
    } else if (showsFeedback && fingers > 0) {
        look.tint = look.tint.Shaded(0.8f);
        look.scale *= 0.96f;
    } else if (showsFeedback && hovered) {
        look.tint = look.tint.Shaded(1.18f);
    }
}

}  // namespace ember::ui
