/*
 * Keeps an on/off state and mirrors it onto the objects it shows. Clicks and exclusive siblings
 * both change it through SetOn.
 */
#include "platform/ui/toggle.h"

namespace ember::ui {

Toggle& Toggle::Shows(Entity& object) {
    shown.emplace_back(object);
    object.SetActive(on);
    return *this;
}

void Toggle::SetOn(bool value, bool notify) {
    if (on == value) return;
    on = value;
    // Siblings go off before this toggle updates its own objects, so an object that two tabs share
    // ends up active.
    if (on && exclusive && GetEntity().Parent()) {
        for (const Ref<Entity>& sibling : GetEntity().Parent()->Children()) {
            const Ref<Toggle> other = sibling->Get<Toggle>();
            if (other && other.Get() != this && other->exclusive) other->SetOn(false, notify);
        }
    }
    std::erase_if(shown, [](const Ref<Entity>& object) { return !object; });
    // Works on a copy, since activating an object can run code that adds to `shown`.
    for (const Ref<Entity>& object : std::vector(shown)) object->SetActive(on);
    if (notify) onChange(on);
}

void Toggle::OnPointerClick() {
    onFeedback();
    // An exclusive toggle that is already on stays on when clicked.
    SetOn(exclusive || !on);
}

}  // namespace ember::ui
