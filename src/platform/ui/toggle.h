#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace ember::ui {

// A check box; or, when exclusive, one of a set of tabs or radio buttons under the same parent.
class Toggle : public Widget<Toggle, Control> {
public:
    // The method takes the bound arguments, then the new state.
    template <class Target, class Method, class... Bound>
    Toggle& OnChange(Target& target, Method method, Bound... bound) {
        return OnChange(Call(target, method, bound...));
    }
    Toggle& OnChange(std::function<void(bool)> handler) { return onChange.Add(std::move(handler)), *this; }
    Toggle& Shortcut(Key shortcut) { return key = shortcut, *this; }
    // Keeps `object` active exactly while the toggle is on: its mark, or a tab's page.
    Toggle& Shows(Entity& object);

    // Tells the handlers if the state changed, unless `notify` is false.
    void SetOn(bool value, bool notify = true);
    bool IsOn() const { return on; }

    void OnPointerClick() override;
    bool IsBound() const override { return !onChange.Empty() || shown.size() > 1; }

    Signal<bool> onChange;
    bool exclusive = false;

private:
    bool on = false;
    std::vector<Ref<Entity>> shown;
};

}  // namespace ember::ui
