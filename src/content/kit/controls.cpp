/*
 * Builds the controls that players press, drag or type in, out of the kit's rows, pictures and
 * texts, and ties keys to them. Buttons, toggles and slots pass through Clicking, which gives them
 * their click sound. ShowKey binds a key and hangs a child named "Key" on the control;
 * KeyMarkFrame looks for that child by name on every late update, to hide the caps whose key would
 * press something else, and then frames the marked control.
 */
#include <map>

#include "content/kit/kit.h"
#include "platform/audio/mixer.h"
#include "platform/input/input_reader.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"

namespace ember::kit {
namespace {

constexpr float kTouchSize = 48;

// Sliders, text fields and the stick do not come through here, so they are not given the click
// sound.
template <class Control>
Control& Clicking(Control& control) {
    control.onFeedback.Set([] { PlayClip("UI_Click"); });
    return control;
}

// A floating stick hides while untouched; this trace of it tells a newcomer where the thumb goes.
class StickHint : public Component {
public:
    Ref<ui::Stick> stick;
    Ref<Entity> trace;

protected:
    // Both refs are used unchecked, so they must be set straight after the component is added, as
    // Stick does, and the stick must have its base by then.
    void OnLateUpdate() override { trace->SetActive(stick->IsEnabled() && !stick->base->IsActiveSelf()); }
};

constexpr Color kButtonInk = Color::Hex(0xfff8ea);

// Puts the frame over the control that the keys are on, wherever that control lies. A control's printed key shows
// only while that key would press it: while the frame is on one control Enter presses that one, and of the many
// crosses that answer Esc only the foremost window's backs out, so the others' caps would mislead and are put away.
class KeyMarkFrame : public Component {
public:
    Ref<ui::Image> frame;

protected:
    void OnLateUpdate() override {
        // Done before the early return below, so that the caps are kept right even while no
        // control is marked.
        PutAwayIdleCaps();
        const std::optional<ui::KeyMark> mark = ui::Interface::Get().FindKeyMark();
        frame->GetEntity().SetActive(mark.has_value());
        if (!mark) return;
        // A window without a size counts as one pixel, since the scale found from it is divided by
        // below.
        const Vec2 pixels = glm::max(Global<Screen>().Size(), 1.0f);
        const float scale = GetEntity().GetInParents<ui::Canvas>()->Scale(pixels);
        const Vec2 screen = pixels / scale;
        // The mark's box is in pixels and the frame in canvas units. At scale 2 on a screen 1280
        // pixels wide, a box from 200 to 400 runs from 200 / 2 - 4 = 96 to 400 / 2 + 4 = 204
        // units; the screen is 640 units wide, so the left inset is 96 and the right one 640 - 204
        // = 436.
        const Vec2 from = glm::round(mark->box.min) / scale - kOutset;
        const Vec2 to = glm::round(mark->box.max) / scale + kOutset;
        frame->Fill({from.x, from.y, screen.x - to.x, screen.y - to.y});
    }

private:
    static constexpr float kOutset = 4;

    // Collects the caps to hide from the current layout, shows again those it had hidden that are
    // no longer among them, then hides the new list. It switches on only caps that it put away
    // itself.
    void PutAwayIdleCaps() {
        ui::Interface& interface = ui::Interface::Get();
        std::map<Key, ui::Control*> pressed;
        std::vector<Ref<Entity>> caps;
        const ui::LayoutTree& tree = interface.Layout();
        for (const ui::LayoutNode* node : tree.Nodes()) {
            ui::Control* control = node->control;
            if (!control || control->key == Key::None) continue;
            const Ref<Entity> cap = control->GetEntity().Find("Key");
            if (!cap) continue;
            // The interface is asked once per key, even when the answer is null: of three crosses
            // bound to Back, the first asks and the other two reuse its answer. A null answer
            // differs from every control, so all the caps of that key are put away.
            const auto [target, isNew] = pressed.try_emplace(control->key);
            if (isNew) target->second = interface.PressedBy(tree, control->key);
            if (target->second != control) caps.push_back(cap);
        }
        for (const Ref<Entity>& cap : putAway) {
            if (cap && std::ranges::find(caps, cap) == caps.end()) cap->SetActive(true);
        }
        // Repeated on each pass, so a cap that other code has switched on meanwhile is hidden
        // again.
        for (const Ref<Entity>& cap : caps) cap->SetActive(false);
        putAway = std::move(caps);
    }

    // The caps hidden by the last pass. Their windows may be gone by the next one, hence the test
    // of each Ref before use.
    std::vector<Ref<Entity>> putAway;
};

// The switch has no default, so that compilers can warn when a new Style is left out; Normal falls
// out to the plain face.
Sprite FaceOf(Style style) {
    switch (style) {
        case Style::Primary: return "button-primary";
        case Style::Danger: return "button-danger";
        case Style::Positive: return "button-positive";
        case Style::Normal: break;
    }
    return "button";
}

ui::Text& ControlLabel(Entity& control, const std::string& key) {
    auto& label = HudValue(control, "Text").Font(kBodyFont).Tint(kButtonInk).Outlined(1.2f);
    label.outlineColor.a = 0.55f;
    // A control's name stays on one line, shrinking where a language's words are long.
    label.wraps = false;
    return key.empty() ? label : Localized(label, key);
}

ui::Button& PictureButton(Entity& parent, std::string name, Sprite face, Sprite icon, float size) {
    auto& picture = Picture(parent, std::move(name), std::move(face), Vec2(size)).Blocking();
    // The icon takes three fifths of the button, in whole units: 72 gives 43.2, so 43.
    Picture(picture, "Icon", std::move(icon), Vec2(std::round(size * 0.6f)));
    return Tappable(picture);
}

}  // namespace

ui::Button& Tappable(Entity& object) {
    ui::Rect::Of(object);
    return Clicking(object.Add<ui::Button>());
}

// The object is named after its key, and other code finds it by that name, as in
// "InvenTooltip/Buttons/Bag_Equip": changing a key changes the path as well.
ui::Button& Button(Entity& parent, const std::string& key, Style style) {
    auto& row = Row(parent, key.empty() ? "Button" : key).Height(kButtonHeight).Padding({16, 6});
    row.GetRect().minWidth = 128;
    Background(row, FaceOf(style)).Blocking();
    ControlLabel(row, key);
    return Tappable(row);
}

// Unmuted ink is the one ControlLabel starts with, so a later call without `muted` brings the
// usual look back.
void Restyle(ui::Button& button, Style style, bool muted) {
    Background(button.GetEntity(), FaceOf(style));
    button.Label().color = muted ? kMuted : kButtonInk;
}

ui::Button& IconButton(Entity& parent, std::string name, Sprite icon, float size) {
    return PictureButton(parent, std::move(name), "button", std::move(icon), size);
}

ui::Button& RoundButton(Entity& parent, std::string name, Sprite icon, float size) {
    return PictureButton(parent, std::move(name), "round-button", std::move(icon), size);
}

ui::Button& CloseButton(Entity& panel) {
    auto& button = RoundButton(panel, "Close", "cross", kTouchSize).At(Anchor::TopRight, {12, 12});
    // Only the drawn cross shrinks to 22; the button keeps its full 48 units for the finger. The
    // lookup relies on the child name given in PictureButton.
    button.GetEntity().Find("Icon")->Get<ui::Image>()->Size(Vec2(22)).Tint(kInk);
    ShowKey(button, Key::Back);
    return button;
}

// Adds a new cap on each call, so call it once for a control. KeyMarkFrame depends on the child's
// name.
void ShowKey(ui::Control& control, Key key) {
    control.key = key;
    // The cap is 20 high with its middle 1 unit above the control's edge, so it reaches 10 - 1 = 9
    // units below.
    auto& cap = Row(control.GetEntity(), "Key").At(Anchor::Bottom, {0, 1}).Height(20).Padding({6, 0});
    cap.GetRect().minWidth = 20;
    // It hangs 9 units below the edge; where it swells, it does so about its middle, over the edge.
    cap.GetRect().pivot = {0.5f, 0.5f};
    cap.GetRect().leastDensity = kLegibleCap;
    Background(cap, "key-cap");
    KeyCapText(Value(cap, "Caption"), key).Face(Typeface::Bold).Font(13).Tint(kGold).OneLine();
}

ui::Text& KeyCapText(ui::Text& text, Key key) {
    // The named keys are printed in the player's language; a letter as the player's keyboard has it, since the keys
    // are taken by their place (the potion's Q is an A on a French keyboard).
    static const std::map<Key, std::string> named = {{Key::Attack, "Key_Space"},    {Key::Back, "Key_Esc"},
                                                     {Key::Menu, "Key_Tab"},        {Key::Confirm, "Key_Enter"},
                                                     {Key::Erase, "Key_Backspace"}, {Key::Delete, "Key_Del"}};
    const auto found = named.find(key);
    if (found != named.end()) return Localized(text, found->second);
    text.SetText(KeyCapOnKeyboard(key));
    return text;
}

// Where Q's key prints A, "Press {Q}" has its braces at 6 and 8, and those three characters become
// "A". A caption that names no key stays as written, braces included, and an opening brace that is
// never closed ends the search. Each search starts one past the last opening, so a brace left
// standing is not found again.
std::string WithKeyCaps(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        if (const std::optional<Key> key = KeyNamed(text.substr(open + 1, close - open - 1)))
            text.replace(open, close - open + 1, KeyCapOnKeyboard(*key));
    }
    return text;
}

// Repeated calls return the same group, so members can be added from several places.
ui::FocusGroup& KeyChoice(Entity& window) {
    const Ref<ui::FocusGroup> existing = window.Get<ui::FocusGroup>();
    return existing ? *existing : window.Add<ui::FocusGroup>();
}

void KeyMark(Entity& canvas) {
    // The follower stays active and only its child, the frame, is switched on and off. The canvas
    // must be this entity or a parent of it, as the scale is taken from there.
    auto& follower = canvas.AddChild("KeyMark").Add<KeyMarkFrame>();
    auto& frame = Picture(follower.GetEntity(), "Frame", "key-mark").Hidden();
    Animate(frame, "glow");
    follower.frame = frame;
}

ui::Toggle& Tab(Entity& parent, const std::string& key, Sprite icon) {
    auto& row = Row(parent, key.empty() ? "Tab" : key).Height(kButtonHeight).Padding({12, 4}).Grow();
    Background(row, "tab");
    // Added before the icon and the label so that it is drawn behind them.
    auto& selected = Picture(row, "Selected", "tab-selected").Fill();
    if (!icon.empty()) Icon(row, std::move(icon), 32);
    ControlLabel(row, key);
    auto& tab = Clicking(row.GetEntity().Add<ui::Toggle>()).Shows(selected);
    tab.exclusive = true;
    return tab;
}

ui::Toggle& Checkbox(Entity& parent, const std::string& key) {
    auto& row = Row(parent, key.empty() ? "Checkbox" : key).Height(kTouchSize).Align(Anchor::Left);
    auto& box = Picture(row, "Box", "slot", Vec2(34));
    auto& mark = Picture(box, "Mark", "check", Vec2(26)).Tint(kGold);
    if (!key.empty()) Label(row, key).Named("Text").Align(Anchor::Left);
    // The toggle sits on the whole row, so pressing the label works as well as pressing the box.
    return Clicking(row.GetEntity().Add<ui::Toggle>()).Shows(mark);
}

ui::Slider& Slider(Entity& parent, std::string name) {
    constexpr float kHandleSize = 34;
    auto& slider = Group(parent, std::move(name), {0, kTouchSize}).GetEntity().Add<ui::Slider>();
    slider.GetRect().minWidth = 200;
    // Half the knob, 17 units, is kept free at each end so that the knob does not stick out: a
    // slider 200 wide has a track of 200 - 34 = 166. The track below is inset by the same margin,
    // and the two must agree.
    slider.endMargin = kHandleSize / 2;
    slider.showsFeedback = false;
    auto& bar = Bar(slider, "Track", kAccent, {0, 14});
    auto& track = Frame(bar).Across(Anchor::Center, slider.endMargin);
    slider.bar = bar;
    slider.handle = Picture(track.GetEntity(), "Handle", "knob", Vec2(kHandleSize)).GetRect();
    // Comes after the bar and the handle are bound, so that both start out at zero.
    slider.SetValue(0, false);
    return slider;
}

ui::TextField& TextField(Entity& parent, std::string name, const std::string& placeholderKey) {
    auto& field = Picture(parent, std::move(name), "slot", {0, kButtonHeight}).GetEntity().Add<ui::TextField>();
    field.GetRect().minWidth = 320;
    field.showsFeedback = false;
    field.placeholder = Label(field, placeholderKey).Named("Placeholder").Tint(kMuted).Fill({16, 4}).GetEntity();
    // The same insets as the placeholder's, so that typed text begins where the placeholder stood.
    field.label = Value(field, "Text").Font(24).OneLine().Fill({16, 4});
    return field;
}

ui::Stick& Stick(Entity& parent, std::string name) {
    constexpr float kBaseSize = 176;
    constexpr float kKnobSize = 76;
    // The 520 by 400 area takes the finger, and it is much larger than the base, so a thumb may
    // land well away from it.
    auto& stick = Group(parent, std::move(name), {520, 400}).At(Anchor::BottomLeft).GetEntity().Add<ui::Stick>();
    auto& base = Picture(stick, "Base", "stick-base", Vec2(kBaseSize));
    base.GetRect().anchor = Vec2(0);
    stick.base = base.GetEntity();
    stick.knob = Picture(base, "Knob", "knob", Vec2(kKnobSize)).Tint(kWhite.WithAlpha(0.9f)).GetEntity();
    // Called only once the base and the knob are both bound.
    stick.Release();

    auto& trace = Picture(stick, "Hint", "stick-base", Vec2(kBaseSize)).Tint(kWhite.WithAlpha(0.45f));
    // Anchored at the area's lower left corner like the base, so that `home` means the same place
    // for the trace.
    trace.GetRect().anchor = Vec2(0);
    trace.GetEntity().SetLocalPosition({stick.home, 0});
    Picture(trace, "Knob", "knob", Vec2(kKnobSize)).Tint(kWhite.WithAlpha(0.28f));
    auto& hint = stick.GetEntity().Add<StickHint>();
    hint.stick = stick;
    hint.trace = trace.GetEntity();
    return stick;
}

void DressSlot(ui::Slot& slot, float size) {
    Background(Clicking(slot).Size(Vec2(size)), "slot");
    // The icon's margin is 13 percent of the cell in whole units: a cell of 96 gives 12.48, so 12.
    slot.iconGraphic = Picture(slot, "Icon", "").Fill(std::round(size * 0.13f)).Hidden();
}

ui::Image& RarityFrame(Entity& slot, std::string name) {
    auto& frame = Picture(slot, std::move(name), "slot-frame").Fill().Hidden();
    // New children go in front, so the frame is moved to the first place to lie behind the icon;
    // of two frames on one slot, the later lies behind the earlier.
    frame.GetEntity().SetSiblingIndex(0);
    return frame;
}

}  // namespace ember::kit
