#pragma once

#include <string>
#include <string_view>

#include "content/kit/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_player.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/slot.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"

// The one kit that every window is made of. Each function adds a child to `parent` and returns its
// widget, which can be placed by chaining (platform/ui/widget.h), be the parent of the next, or be
// kept in a Ref:
//
//   auto& shade = Backdrop(canvas, "Confirm").Hidden();
//   auto& dialog = Dialog(shade, "Panel", 520);
//   Heading(dialog, "Notice");
//   box.body = Value(dialog, "Body");
//   auto& row = ButtonRow(dialog);
//   Button(row, "Common_Cancel").Shortcut(Key::Back).OnClick(box, &ConfirmBox::Close);
//   Button(row, "OK", Style::Primary).Shortcut(Key::Confirm).OnClick(box, &ConfirmBox::Accept);
//
// A `key` is a key of the text table: it names the object too, and the text follows the language.
// A size of zero means "as the content needs". Offsets have y up.
namespace ember::kit {

using ui::Anchor;
using ui::Insets;
using ui::Sprite;
using ui::Typeface;

// Containers.

// Makes `entity` a canvas; see theme.h for the orders.
ui::Canvas& Overlay(Entity& entity, int order = kHudOrder);
ui::Canvas& WorldCanvas(Entity& entity);
// Makes an overlay's pages, which fill the screen, readable on a small one: they are laid out in fewer units, down to
// `room`, and drawn at up to kReadableDensity.
ui::Canvas& ReadablePages(Entity& canvas, Vec2 room = kSmallestPage);
// What stands at the top of the play screen between its corners: on a tall screen it goes below them, and `further`.
ui::Rect& BetweenTopCorners(ui::Rect& rect, float further = 0);
// An unseen rectangle. Area covers its parent.
ui::Group& Group(Entity& parent, std::string name, Vec2 size = Vec2(0));
ui::Group& Area(Entity& parent, std::string name);
ui::Stack& Row(Entity& parent, std::string name = "Row");
ui::Stack& Column(Entity& parent, std::string name = "Column");
ui::Grid& Grid(Entity& parent, std::string name, Vec2 cellSize, int columns = 0);
// Takes up a stack's spare room.
ui::Group& Spacer(Entity& parent);
// Dims its whole parent and stops every finger.
ui::Image& Backdrop(Entity& parent, std::string name = "Backdrop");
// A bronze-edged slate panel: a padded column, aligned to the top.
ui::Stack& Panel(Entity& parent, std::string name, Vec2 size = Vec2(0));
// A panel as high as its content that pops up whenever it is shown.
ui::Stack& Dialog(Entity& parent, std::string name, float width = 560);
// Columns for use inside a panel: a sunken well, and a raised card.
ui::Stack& Well(Entity& parent, std::string name, Vec2 size = Vec2(0));
ui::Stack& Card(Entity& parent, std::string name, Vec2 size = Vec2(0));
// A row whose buttons share its width.
ui::Stack& ButtonRow(Entity& parent);
// These fill a stack's spare room unless given a size. Add the rows or cells to `.Content()`.
ui::ScrollView& ScrollList(Entity& parent, std::string name);
ui::ScrollView& ScrollGrid(Entity& parent, std::string name, Vec2 cellSize, int columns = 0);
ui::ScrollView& SidewaysGrid(Entity& parent, std::string name, Vec2 cellSize, int rows);
// Gives a window the tween that its code opens and closes.
ui::Tween& Tweened(Entity& window, Vec2 closedShift = Vec2(0));

// Text.

// A window's title: gold serif over an ornament. Subheading is the plain, smaller one.
ui::Text& Heading(Entity& parent, const std::string& key);
ui::Text& Subheading(Entity& parent, const std::string& key);
ui::Text& Label(Entity& parent, const std::string& key);
// Small and muted.
ui::Text& Caption(Entity& parent, const std::string& key);
// Texts that code writes: body, heading, and bold with an outline for use over the world or an icon.
ui::Text& Value(Entity& parent, std::string name, std::string text = "");
ui::Text& HeadingValue(Entity& parent, std::string name, std::string text = "");
ui::Text& HudValue(Entity& parent, std::string name, std::string text = "");
// Binds any text to a key.
ui::Text& Localized(ui::Text& text, const std::string& key, std::string prefix = "");
// A row with the key's text on the left; returns the value on its right.
ui::Text& StatRow(Entity& parent, const std::string& key);
// A row `name` with an icon ("gold", "gem", "ruby", or any); returns the number "Text" beside it.
ui::Text& Amount(Entity& parent, std::string name, Sprite icon, float iconSize = 28);

// Pictures.
// Drawn sprites: panel well card card-selected plate pill capsule banner ornament slot slot-frame
// slot-selected disc ring round-button glow rays vignette bar-back bar-fill highlight
// highlight-round arrow-up arrow-down arrow-left arrow-right check cross plus star star-empty
// gold gem ruby embers.

ui::Image& Picture(Entity& parent, std::string name, Sprite sprite, Vec2 size = Vec2(0));
ui::Image& Icon(Entity& parent, Sprite sprite, float size = 48);
// Puts a sprite behind an existing object, a row say.
ui::Image& Background(Entity& object, Sprite sprite);
ui::Image& Divider(Entity& parent);
// A trough `name`; returns its child "Fill", whose `fill` is the value. Place it by `Frame(bar)`.
ui::Image& Bar(Entity& parent, std::string name, Color color, Vec2 size);
// The rectangle around a widget that came with one: a bar's trough, an amount's or a stat's row.
ui::Rect& Frame(Entity& widget);
// Slowly turning rays behind a prize; tint them.
ui::Image& Rays(Entity& parent, std::string name, float size);
// Gives an object an endless motion of assets/ui/animations/idle.json: "spin", "pulse", "bob".
void Animate(Entity& object, std::string motion);
// A star that slams into place on Play("animation"), and is unseen before.
ui::KeyPlayer& Star(Entity& parent, std::string name, float size = 96);

// Controls.

enum class Style { Normal, Primary, Danger, Positive };

// With the child "Text". An empty key leaves the text to code: `.Named("Buy").Label().SetText(..)`.
// It is a row: Icon(button, "gold", 28) or Amount(button, ...) go beside the label.
ui::Button& Button(Entity& parent, const std::string& key, Style style = Style::Normal);
// Gives a button made by Button() the face of another style, and its label the muted ink of a step that cannot be
// taken now; it stays pressable, so that it can say why.
void Restyle(ui::Button& button, Style style, bool muted = false);
ui::Button& IconButton(Entity& parent, std::string name, Sprite icon, float size = kButtonHeight);
// For the HUD; its icon is the child "Icon".
ui::Button& RoundButton(Entity& parent, std::string name, Sprite icon, float size = 72);
// A cross in a panel's corner that also answers the back key.
ui::Button& CloseButton(Entity& panel);
// Makes any object (a card, a picture) a button.
ui::Button& Tappable(Entity& object);
// Shows the selected look on a language's button while that language is in use.
void MarkWhenCurrent(ui::Button& button, std::string_view code);
// Binds the key and prints it on a small cap at the control's lower edge.
void ShowKey(ui::Control& control, Key key);
// Makes the text print the key as the keyboards of the language in use name it, and follow a change of language.
ui::Text& KeyCapText(ui::Text& text, Key key);
// A text with each key written as "{Q}" (an English caption in braces) put as the player's keyboard prints that key.
std::string WithKeyCaps(std::string text);
// Lets the arrows choose among the controls inside the members, in the order listed, and Enter press the chosen:
// KeyChoice(page).Add(grid).Add(buttons).
ui::FocusGroup& KeyChoice(Entity& window);
// The frame that marks the chosen control once the keys are used; give it a canvas of its own at kKeyMarkOrder.
void KeyMark(Entity& canvas);
// Tabs under one parent exclude each other: Tab(row, "Key", "icon").Shows(page).SetOn(true).
ui::Toggle& Tab(Entity& parent, const std::string& key, Sprite icon = "");
ui::Toggle& Checkbox(Entity& parent, const std::string& key);
ui::Slider& Slider(Entity& parent, std::string name);
ui::TextField& TextField(Entity& parent, std::string name, const std::string& placeholderKey);
// The stick, taking fingers in the lower left of its parent.
ui::Stick& Stick(Entity& parent, std::string name = "Joystick");

// Dresses `slot`'s entity as a cell, with its `iconGraphic` in the hidden child "Icon".
void DressSlot(ui::Slot& slot, float size = kSlotSize);
// A hidden frame and glow to tint with a rarity's colour, behind the slot's icon.
ui::Image& RarityFrame(Entity& slot, std::string name);

template <class SlotType>
SlotType& Slot(Entity& parent, std::string name, float size = kSlotSize) {
    auto& slot = Group(parent, std::move(name)).GetEntity().template Add<SlotType>();
    DressSlot(slot, size);
    return slot;
}

}  // namespace ember::kit
