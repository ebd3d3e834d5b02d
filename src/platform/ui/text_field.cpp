/*
 * Holds typed text and shows it through an optional label and placeholder. Changes to the text or
 * the focus end in Show, which derives both from the current state.
 */
#include "platform/ui/text_field.h"

#include <algorithm>

#include "platform/ui/interface.h"
#include "platform/ui/text.h"

namespace ember::ui {

namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void TextField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

// A frame's typing, or a paste, comes as one piece: it keeps what fits, ending on a whole character.
void TextField::Type(std::string_view characters) {
    // SetText does not apply the limit, so the text may already be longer; the inner minimum keeps
    // the subtraction from wrapping around.
    std::size_t fits = std::min(characters.size(), maxBytes - std::min(text.size(), maxBytes));
    // With 62 of 64 bytes used, a three-byte character has room for 2; stepping back to its lead
    // byte leaves 0, and nothing is added.
    if (fits < characters.size())
        while (fits > 0 && ContinuesCharacter(characters[fits])) --fits;
    if (fits > 0) SetText(text + std::string(characters.substr(0, fits)));
}

// Continuation bytes go first and then the lead byte, so one call removes one whole code point.
void TextField::EraseLast() {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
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
