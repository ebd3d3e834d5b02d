#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace ember::ui {

class Dispatcher;
class LayoutTree;
class Stick;
class TextField;
struct DrawList;

struct KeyMark {
    Control* control = nullptr;
    Box box;                       // In pixels, around all that it shows.
    std::vector<Control*> others;  // Of its group, those that can be reached.
};

// The running world's interface: its canvases, and the input that reaches their controls. Nothing
// in it needs a window. Layout is worked out only when input, drawing or a question needs it.
class Interface {
public:
    static Interface& Get();

    Interface();
    ~Interface();

    // Input for the next frame's pointer events.
    void Feed(InputFrame input);

    // The control that a finger at this pixel would reach.
    Control* ControlAt(Vec2 pixel);
    // Whether a finger at the control's centre would reach it, and it would answer.
    bool CanReach(const Control& control);
    // From back to front.
    std::vector<Control*> ReachableControls();
    // Gives the keyboard to a field, or to none.
    void Focus(TextField* field);
    // Where the arrows and Enter are in play by keys, while the mark shows (see key_focus.h).
    std::optional<KeyMark> FindKeyMark();
    Control* KeyMarked();
    // The controls that the arrows choose between now, whether or not the mark shows.
    std::vector<Control*> KeyChoices();
    // The control that the key would press now, if any: of many that answer it, the foremost one that can be reached.
    // The tree is this frame's Layout().
    Control* PressedBy(const LayoutTree& tree, Key key);

    // Lays out the shown overlays and, if asked, the world's canvases. Each call voids the last one's nodes.
    const LayoutTree& Layout(bool withWorld = false);
    void Paint(DrawList& list);
    // Paints every window of the overlays, shown or not, so that its glyphs and sprites are drawn before it first
    // opens. Nothing that play reads changes.
    void PaintHidden(DrawList& list);

    float dotsPerInch = 96;
    int dragThreshold = 10;  // Pixels that a finger travels before a scroll view takes it.
    int keptPictures = 0;    // Groups drawn from a picture of their own in the frame last painted (flat_pictures.h).
    bool backPressed = false;
    std::vector<Ref<Canvas>> canvases;
    Ref<Stick> stick;

private:
    // Every canvas of that space, with what is switched off in it, for a rehearsal of the drawing.
    void LayOutWithHidden(LayoutTree& into, Canvas::Space space) const;

    std::unique_ptr<LayoutTree> tree;
    std::unique_ptr<Dispatcher> dispatcher;
};

// Whether the back key went down in this frame, and no button on screen took it.
bool BackPressed();

}  // namespace ember::ui
