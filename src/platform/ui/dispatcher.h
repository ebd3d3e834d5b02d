#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/scene/ref.h"
#include "platform/ui/key_focus.h"

namespace ember::ui {

class Control;
class Interface;
class LayoutTree;
struct LayoutNode;
class ScrollView;
class TextField;
struct KeyMark;
struct Pointer;

// Brings each frame's input to the controls. A key is a finger on the control that names it.
class Dispatcher {
public:
    explicit Dispatcher(Interface& interface) : interface(interface) {}

    // Kept for the next step. A frame in which nothing happened is not: while the game stands still, minimised or
    // left for another window, one comes every fifth of a second.
    void Queue(InputFrame input) {
        if (input != InputFrame{}) queue.push_back(std::move(input));
    }
    std::size_t Queued() const { return queue.size(); }
    void Run();
    void Focus(TextField* field);
    std::optional<KeyMark> FindKeyMark();
    std::vector<Control*> KeyChoices();
    Control* PressedBy(const LayoutTree& tree, Key key);

private:
    struct Finger {
        Ref<Control> control;
        Ref<ScrollView> scroller;  // Takes the finger over once it has moved far enough.
        Vec2 start{0};
        Vec2 last{0};
    };

    void Apply(const InputFrame& input);
    void Press(int id, Vec2 pixel);
    void Move(int id, Vec2 pixel);
    // The finger rose: a click where it rose over the control it went down on (a key: while that can be reached).
    void Lift(int id);
    // The finger is gone without a click: it went down again, or the window lost the focus.
    void Drop(int id);
    void Hold(Finger& finger, Control& control);
    // A key holds the control as a finger on its centre would.
    void HoldByKey(Key key, const LayoutNode& pressed);
    void LetGo(Finger& finger);
    void ApplyKey(KeyEvent event);
    void TakeHeldKeys();
    const LayoutNode* Pressed(const LayoutTree& tree, Key key);
    void Scroll(float notches);
    void ReleaseEverything();
    void UpdateStick();
    void UpdateHover();
    Pointer PointerOn(const Control& control, Vec2 pixel, Vec2 previous);

    Interface& interface;
    std::vector<InputFrame> queue;
    std::map<int, Finger> fingers;
    std::map<Key, int> heldKeys;  // Counted, since two keys serve each direction, and Enter is on the keypad too.
    Vec2 lean{0};
    std::optional<Vec2> mouse;
    Ref<Control> hovered;
    Ref<TextField> focus;
    KeyFocus keyFocus;
};

}  // namespace ember::ui
