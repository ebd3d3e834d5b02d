#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace ember::ui {

class Arrangement;
class Control;
class ScrollView;

// One shown interface object, as layout found it.
struct LayoutNode {
    Vec2 ToScreen(Vec2 local) const;
    Vec2 ToLocal(Vec2 pixel) const;
    Box ScreenBox() const;
    bool IsInSight() const;

    // Its fixed size, and on the other axes what its content needs at that width (0: any).
    Vec2 NaturalSize(float width);

    Entity* entity = nullptr;
    const Rect* rect = nullptr;  // None: it shares its parent's rectangle.
    LayoutNode* parent = nullptr;
    std::vector<LayoutNode*> children;
    std::vector<LayoutNode*> arranged;  // The children that it places.
    std::vector<Element*> elements;
    Arrangement* arrangement = nullptr;
    Control* control = nullptr;
    ScrollView* scroller = nullptr;

    bool isCanvas = false;  // A canvas inside another is laid out by itself.
    bool placedByParent = false;
    Box slot;          // Where its parent placed it, in the parent's units.
    Box box;           // About its pivot.
    Mat4 toScreen{1};  // Pixels from the top left, after dividing by w.
    Box clip;          // Pixels.
    Look look;
    float density = 1;
    bool inWorld = false;

    // Stacks ask for a child's size several times over, and each stack above them asks again.
    struct Measurement {
        float width = -1;
        Vec2 size{0};
    } freely, atWidth;
};

}  // namespace ember::ui
