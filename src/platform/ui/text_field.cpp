#include "platform/ui/text_field.h"

#include "platform/ui/interface.h"
#include "platform/ui/text.h"

namespace ember::ui {

void TextField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void TextField::Type(std::string_view characters) {
    if (text.size() + characters.size() <= maxBytes) SetText(text + std::string(characters));
}

void TextField::EraseLast() {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    Show();
}

void TextField::SetFocused(bool value) {
    focused = value;
    Show();
}

void TextField::OnPointerClick() {
    Interface::Get().Focus(this);
}

void TextField::Show() {
    if (label) label->SetText(focused ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

}  // namespace ember::ui
