#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace ember::ui {

class Stick;
class TextField;
struct DrawList;
struct LayoutNode;

// The running world's interface: its canvases, and the dispatcher that brings input to their
// controls. Nothing in it needs a window.
class Interface {
public:
    static Interface& Get();

    Interface();
    ~Interface();

    // Input for the next frame's pointer events.
    void Feed(InputFrame input);
    void Dispatch();

    // The control that a finger at this pixel would reach.
    Control* ControlAt(Vec2 pixel);
    // Whether a finger at the control's centre would reach it, and it would answer.
    bool CanReach(const Control& control);
    std::vector<Control*> ReachableControls();
    void Focus(TextField* field);

    // Lays out every shown canvas, and returns the objects on screen from back to front.
    const std::vector<const LayoutNode*>& Layout();
    const LayoutNode* NodeOf(const Entity& entity);
    void Paint(DrawList& list);

    float dotsPerInch = 96;
    int dragThreshold = 10;  // Pixels that a finger travels before a scroll view takes it.
    bool backPressed = false;
    std::vector<Ref<Canvas>> canvases;
    Ref<Stick> stick;

private:
    struct State;
    std::unique_ptr<State> state;
};

// Whether the back key went down in this frame, and no button on screen took it.
bool BackPressed();

}  // namespace ember::ui
