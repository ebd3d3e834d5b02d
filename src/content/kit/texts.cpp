/*
 * Builds the kit's texts in layers: Value makes the entity with a plain label, the richer makers
 * restyle what it returns, and Localized ties a label to a key. The style calls run in order on
 * one label, so a later Font or Tint replaces an earlier one.
 */
#include "content/kit/kit.h"
#include "game/text/localized_label.h"
#include "ui/windows/text_font_gradient.h"

namespace ember::kit {

ui::Text& Value(Entity& parent, std::string name, std::string text) {
    Entity& entity = parent.AddChild(std::move(name));
    entity.Add<ui::Rect>();
    auto& label = entity.Add<ui::Text>().Font(kBodyFont).Tint(kInk);
    label.SetText(std::move(text));
    return label;
}

ui::Text& HeadingValue(Entity& parent, std::string name, std::string text) {
    return Value(parent, std::move(name), std::move(text))
        .Face(Typeface::Heading)
        .Font(kHeadingFont)
        .Tint(kGold)
        .Outlined(1.5f);
}

ui::Text& HudValue(Entity& parent, std::string name, std::string text) {
    return Value(parent, std::move(name), std::move(text))
        .Face(Typeface::Bold)
        .Font(18)
        .Tint(kWhite)
        .Outlined()
        .OneLine();
}

ui::Text& Localized(ui::Text& text, const std::string& key, std::string prefix) {
    LocalizedLabel::Follow(text, key, std::move(prefix));
    return text;
}

ui::Text& Heading(Entity& parent, const std::string& key) {
    // With an empty key the entity is named "Heading" and follows no key, so the caller can write
    // the text itself.
    auto& text = HeadingValue(parent, key.empty() ? "Heading" : key).OneLine().Height(56).Align(Anchor::Top);
    auto& gradient = text.GetEntity().Add<TextFontGradient>();
    gradient.topColor = Color::Hex(0xfff3cf);
    gradient.bottomColor = Color::Hex(0xe5a03e);
    Picture(text, "Ornament", "ornament", {0, 14}).Across(Anchor::Bottom);
    return key.empty() ? text : Localized(text, key);
}

ui::Text& Subheading(Entity& parent, const std::string& key) {
    return Localized(HeadingValue(parent, key).Font(24).OneLine(), key);
}

ui::Text& Label(Entity& parent, const std::string& key) {
    return Localized(Value(parent, key), key);
}

ui::Text& Caption(Entity& parent, const std::string& key) {
    return Label(parent, key).Font(kSmallFont).Tint(kMuted);
}

ui::Text& StatRow(Entity& parent, const std::string& key) {
    auto& row = Row(parent, key);
    // The label grows and so takes the width that the value leaves, which keeps the value at the
    // row's right end. Only the value is returned, for the caller to fill.
    Label(row, key).Named("Label").Tint(kMuted).Align(Anchor::Left).OneLine().Grow();
    return Value(row, "Value").Face(Typeface::Bold).Align(Anchor::Right).OneLine();
}

ui::Text& Amount(Entity& parent, std::string name, Sprite icon, float iconSize) {
    auto& row = Row(parent, std::move(name)).Spacing(6);
    Icon(row, std::move(icon), iconSize);
    // Returns the text, not the row that holds it and the icon; Frame on this text gives the row's
    // rect.
    return HudValue(row, "Text").Font(kBodyFont).Outlined(1.5f);
}

}  // namespace ember::kit
