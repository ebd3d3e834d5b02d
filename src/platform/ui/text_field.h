#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ember::ui {

class Text;

// One line of typed text. A tap gives it the keyboard, until a tap elsewhere or Enter.
class TextField : public Widget<TextField, Control> {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void Type(std::string_view characters);
    void EraseLast();
    void SetFocused(bool value);

    void OnPointerClick() override;

    Ref<Text> label;
    Ref<Entity> placeholder;
    std::size_t maxBytes = 64;

private:
    void Show();

    std::string text;
    bool focused = false;
};

}  // namespace ember::ui
