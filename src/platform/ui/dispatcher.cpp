/*
 * Turns queued input frames into calls on the controls that lie under a finger or answer a key.
 * Run first lets go of controls that went away, then applies the frames in order, and only then
 * takes up held keys, leans the stick and finds what the mouse is over, so that these see the
 * state the frames left. Touches and keys share one map of fingers and meet in Hold and LetGo,
 * which count the fingers on a control. Handlers run in between and may change the interface, so
 * references are tested again after them.
 */
#include "platform/ui/dispatcher.h"

#include "platform/scene/guard.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stick.h"
#include "platform/ui/text_field.h"

namespace ember::ui {
namespace {

constexpr float kUnitsPerNotch = 80;

// Negative, so that keys share the map of fingers with touches; Lift tells a key by this sign.
int FingerOf(Key key) {
    return -static_cast<int>(key);
}

bool IsArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

// What the node and everything below it paints: a key's cap below a button, say.
Box PaintedBounds(const LayoutNode& node) {
    Box bounds = node.ScreenBox();
    for (const LayoutNode* child : node.children) {
        // Such a child paints nothing, and its box would only widen the bounds.
        if (child->elements.empty() && child->children.empty()) continue;
        const Box inner = PaintedBounds(*child);
        bounds = {glm::min(bounds.min, inner.min), glm::max(bounds.max, inner.max)};
    }
    return bounds;
}

// Climbs from the hit node, so of nested scroll views the innermost gets the finger.
ScrollView* ScrollerAt(const LayoutTree& tree, Vec2 pixel) {
    for (const LayoutNode* node = tree.HitAt(pixel); node; node = node->parent) {
        if (node->scroller) return node->scroller;
    }
    return nullptr;
}

}  // namespace

void Dispatcher::Run() {
    interface.backPressed = false;
    if (focus && !focus->IsActiveAndEnabled()) Focus(nullptr);
    for (auto& [id, finger] : fingers) {
        // The finger stays in the map without a control, so its scroll view can still take it
        // over, and TakeHeldKeys can give a held key its control again.
        if (finger.control && !finger.control->IsActiveAndEnabled()) LetGo(finger);
    }
    // The queue is emptied before the frames are applied, so a frame queued by a handler waits for
    // the next run.
    for (const InputFrame& input : std::exchange(queue, {})) Apply(input);
    TakeHeldKeys();
    UpdateStick();
    UpdateHover();
}

void Dispatcher::Focus(TextField* field) {
    if (focus) focus->SetFocused(false);
    focus = field;
    if (focus) focus->SetFocused(true);
}

std::optional<KeyMark> Dispatcher::FindKeyMark() {
    if (!keyFocus.MayShow()) return std::nullopt;
    const LayoutTree& tree = interface.Layout();
    const LayoutNode* marked = keyFocus.Marked(tree);
    if (!marked) return std::nullopt;
    KeyMark mark{marked->control, PaintedBounds(*marked), {}};
    for (const LayoutNode* node : keyFocus.Reachable(tree)) {
        if (node != marked) mark.others.push_back(node->control);
    }
    return mark;
}

std::vector<Control*> Dispatcher::KeyChoices() {
    std::vector<Control*> choices;
    for (const LayoutNode* node : keyFocus.Reachable(interface.Layout())) choices.push_back(node->control);
    return choices;
}

// Answers what the key would press without pressing it, so it has to agree with the order of
// choices in ApplyKey.
Control* Dispatcher::PressedBy(const LayoutTree& tree, Key key) {
    // Esc on a page takes the mark back to its list and presses nothing.
    if (key == Key::Back && keyFocus.BackTarget(tree)) return nullptr;
    const LayoutNode* pressed = Pressed(tree, key);
    return pressed ? pressed->control : nullptr;
}

// Enter presses the marked control; otherwise a key presses the foremost reachable control that answers it.
const LayoutNode* Dispatcher::Pressed(const LayoutTree& tree, Key key) {
    const LayoutNode* pressed = key == Key::Confirm ? keyFocus.Confirmed(tree) : nullptr;
    // Runs from the last node to the first and stops at the first match. Enter comes here too when
    // no control is marked, and can then press one that names it as its key.
    for (auto node = tree.Nodes().rbegin(); !pressed && node != tree.Nodes().rend(); ++node) {
        const Control* control = (*node)->control;
        if (control && control->AnswersTo(key) && tree.CanReach(**node)) pressed = *node;
    }
    return pressed;
}

void Dispatcher::Apply(const InputFrame& input) {
    if (input.mouse) mouse = input.mouse;
    if (input.lean) lean = *input.lean;
    for (const Touch& touch : input.touches) {
        if (touch.kind == Touch::Kind::Down) Press(touch.finger, touch.position);
        if (touch.kind != Touch::Kind::Down) Move(touch.finger, touch.position);
        // A rising finger is moved first, so Lift judges the click by where it rose.
        if (touch.kind == Touch::Kind::Up) Lift(touch.finger);
    }
    // Comes after the touches: a press elsewhere in the same frame has already taken the focus,
    // and the text is dropped.
    if (focus && !input.typed.empty()) focus->Type(input.typed);
    for (const KeyEvent event : input.keys) ApplyKey(event);
    if (input.wheel != 0) Scroll(input.wheel);
    if (input.focusLost) ReleaseEverything();
}

void Dispatcher::Press(int id, Vec2 pixel) {
    Drop(id);
    keyFocus.Hide();
    const LayoutTree& tree = interface.Layout();
    Control* control = tree.ControlAt(pixel);
    // The finger is kept even where it holds no control, since it may still become a scroll.
    Finger& finger = fingers[id] = {nullptr, ScrollerAt(tree, pixel), pixel, pixel};
    if (control != focus.Get()) Focus(nullptr);
    if (finger.scroller) finger.scroller->OnPointerDown({});
    if (control && control->interactable) Hold(finger, *control);
}

void Dispatcher::Move(int id, Vec2 pixel) {
    const auto found = fingers.find(id);
    if (found == fingers.end() || found->second.last == pixel) return;
    Finger& finger = found->second;
    const bool free = !finger.control || !finger.control->KeepsDrags();
    // The scroll view takes over only beyond the threshold. It is pressed at the finger's last
    // position, not at its start, so the content does not jump: with a threshold of 10, a start at
    // 0 and moves to 8 and then 12, its first drag covers 4 pixels.
    if (finger.scroller && free && glm::distance(pixel, finger.start) > static_cast<float>(interface.dragThreshold)) {
        LetGo(finger);
        // Tested again, since the release handler that LetGo ran may have removed the scroll view.
        if (finger.scroller) Hold(finger, *finger.scroller);
    }
    if (Control* control = finger.control.Get()) {
        Guarded(control, "a drag", [&] { control->OnPointerDrag(PointerOn(*control, pixel, finger.last)); });
    }
    finger.last = pixel;
}

void Dispatcher::Lift(int id) {
    // Taken out of the map before any handler runs, so that none can end the same finger twice.
    auto entry = fingers.extract(id);
    if (!entry || !entry.mapped().control) return;
    Finger& finger = entry.mapped();
    const Ref<Control> control = finger.control;
    const bool isKey = id < 0;
    // Decided before the release, whose handler may hide or move the control. A control that
    // stopped being interactable under the finger gets its release but no click.
    const bool clicks = control->interactable &&
                        (isKey ? interface.CanReach(*control) : interface.ControlAt(finger.last) == control.Get());
    LetGo(finger);
    if (clicks && control) Guarded(control.Get(), "a click", [&] { control->OnPointerClick(); });
}

void Dispatcher::Drop(int id) {
    if (auto entry = fingers.extract(id)) LetGo(entry.mapped());
}

void Dispatcher::Hold(Finger& finger, Control& control) {
    finger.control = control;
    // Only the first finger presses. A second one, or a key beside a finger, just raises the
    // count, and LetGo sends the release when the last is gone.
    if (++control.fingers > 1) return;
    Guarded(&control, "a press", [&] { control.OnPointerDown(PointerOn(control, finger.last, finger.last)); });
}

void Dispatcher::LetGo(Finger& finger) {
    // The finger forgets its control before the handler runs, so a nested call finds nothing left
    // to release.
    Control* control = std::exchange(finger.control, nullptr).Get();
    if (control && --control->fingers == 0) Guarded(control, "a release", [&] { control->OnPointerUp(); });
}

void Dispatcher::ApplyKey(KeyEvent event) {
    int& held = heldKeys[event.key];
    // Two keys of one direction count down, down, up as 1, still held. The floor of 0 absorbs a
    // key that rises after ReleaseEverything has cleared the counts.
    held = std::max(0, held + (event.down ? 1 : -1));
    if (!event.down) return Lift(FingerOf(event.key));
    Drop(FingerOf(event.key));
    if (focus && event.key == Key::Erase) focus->EraseLast();
    // A focused field keeps other keys from the controls. Back and Confirm take its focus away and
    // then go on to do their usual work.
    if (focus && event.key != Key::Back && event.key != Key::Confirm) return;
    Focus(nullptr);

    const LayoutTree& tree = interface.Layout();
    // Back is offered to the keys' mark first, then to a control that names it; only when neither
    // takes it does backPressed tell the rest of the program.
    if (event.key == Key::Back && keyFocus.Back(tree)) return;
    if (const LayoutNode* pressed = Pressed(tree, event.key)) {
        keyFocus.Pressing(tree, *pressed);
        HoldByKey(event.key, *pressed);
        return;
    }
    if (IsArrow(event.key) && keyFocus.Move(tree, event.key)) return;
    if (event.key == Key::Confirm) keyFocus.Show(tree);
    if (event.key == Key::Back) interface.backPressed = true;
}

// A key held down while nothing that it holds could be reached (the attack under a loading screen, a skill behind a
// window) holds the control that it names as soon as one can be reached, as a finger kept on the glass would, and
// takes it up again when the control comes back after hiding. Only a control that acts while held: one that acts on
// its click was not asked for by a press made before it showed.
void Dispatcher::TakeHeldKeys() {
    for (const auto& [key, count] : heldKeys) {
        if (count == 0 || IsArrow(key)) continue;
        const auto finger = fingers.find(FingerOf(key));
        // Already holding something. A finger whose control was let go in Run passes this test and
        // may take one up again.
        if (finger != fingers.end() && finger->second.control) continue;
        const LayoutTree& tree = interface.Layout();
        const LayoutNode* pressed = Pressed(tree, key);
        if (pressed && pressed->control->ActsWhileHeld() && pressed->control->interactable) HoldByKey(key, *pressed);
    }
}

void Dispatcher::HoldByKey(Key key, const LayoutNode& pressed) {
    const Vec2 centre = pressed.ScreenBox().Center();
    // Without a scroll view, a key's hold can never turn into a scroll.
    Hold(fingers[FingerOf(key)] = {nullptr, nullptr, centre, centre}, *pressed.control);
}

void Dispatcher::Scroll(float notches) {
    // Turning by 2 notches calls ScrollBy with -160. Without a known mouse position nothing
    // scrolls.
    if (ScrollView* scroller = mouse ? ScrollerAt(interface.Layout(), *mouse) : nullptr)
        scroller->ScrollBy(-notches * kUnitsPerNotch);
}

void Dispatcher::ReleaseEverything() {
    while (!fingers.empty()) Drop(fingers.begin()->first);
    heldKeys.clear();
    lean = Vec2(0);
    mouse.reset();
}

void Dispatcher::UpdateStick() {
    if (!interface.stick) return;
    const auto held = [&](Key key) { return heldKeys[key] > 0 ? 1 : 0; };
    const Vec2 arrows(held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down));
    // Arrow keys win over the lean. Up with Right gives (1, 1), normalised to about (0.71, 0.71)
    // so that diagonals are no stronger; Left with Right cancel out and leave the lean in charge.
    const Vec2 wanted = arrows == Vec2(0) ? lean : Normalized(arrows);
    interface.stick->Lean(wanted != Vec2(0) && interface.CanReach(*interface.stick) ? wanted : Vec2(0));
}

void Dispatcher::UpdateHover() {
    // Cleared before the new one is set, so a control that stays under the mouse ends up marked.
    if (hovered) hovered->hovered = false;
    hovered = mouse ? interface.ControlAt(*mouse) : nullptr;
    if (hovered) hovered->hovered = true;
}

Pointer Dispatcher::PointerOn(const Control& control, Vec2 pixel, Vec2 previous) {
    const LayoutNode* node = interface.Layout().Find(control.GetEntity());
    if (!node) return {};
    // Both points are converted before subtracting, which leaves the delta in the control's own
    // units whatever its place and scale.
    return {node->ToLocal(pixel), node->ToLocal(pixel) - node->ToLocal(previous), node->box, pixel};
}

}  // namespace ember::ui
