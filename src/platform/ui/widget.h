#pragma once

#include <span>
#include <string>
#include <utility>

#include "platform/scene/component.h"
#include "platform/scene/entity.h"
#include "platform/ui/rect.h"

namespace ember::ui {

class Brush;

// How an object and all below it are shown; elements adjust it (a pressed button, a closing window).
struct Look {
    Color tint{1, 1, 1, 1};
    Vec2 shift{0};
    float scale = 1;
    bool grey = false;
    bool touchable = true;
};

// A component that takes part in the interface. A disabled one is ignored.
class Element : public Component {
public:
    // The size that its content needs, given the width if that is known already (else 0).
    virtual Vec2 Measure(float /*width*/) const { return Vec2(0); }
    virtual void Adjust(Look& /*look*/) const {}
    virtual void Paint(Brush& /*brush*/, const Box& /*box*/) const {}
    // Whether it shows anything of its own; a group or a control only places or takes touches.
    virtual bool Paints() const { return false; }
    // Whether a finger stops here instead of reaching what lies behind.
    virtual bool Catches() const { return false; }
};

// Changes the vertices of the text or image on the same entity before they are drawn.
class MeshEffect : public Element {
public:
    virtual void ModifyMesh(std::span<Vertex> vertices) const = 0;
};

// Gives every widget the same chainable placement, and lets it stand for its entity as a parent:
//   Label(panel, "Key").Named("Title").At(Anchor::Top, {0, -16}).Size({300, 40});
template <class Self, class Base = Element>
class Widget : public Base {
public:
    operator Entity&() const { return this->GetEntity(); }
    Rect& GetRect() const { return Rect::Of(this->GetEntity()); }

    Self& Named(std::string name) { return this->GetEntity().SetName(std::move(name)), Me(); }
    Self& Hidden() { return this->GetEntity().SetActive(false), Me(); }
    Self& At(Anchor anchor, Vec2 offset = Vec2(0)) { return GetRect().At(anchor, offset), Me(); }
    Self& Fill(Insets margin = {}) { return GetRect().Fill(margin), Me(); }
    Self& Across(Anchor anchor, float sideMargin = 0, float offsetY = 0) {
        return GetRect().Across(anchor, sideMargin, offsetY), Me();
    }
    Self& Size(Vec2 size) { return GetRect().size = size, Me(); }
    Self& Width(float width) { return GetRect().size.x = width, Me(); }
    Self& Height(float height) { return GetRect().size.y = height, Me(); }
    Self& Grow(float share = 1) { return GetRect().grow = share, Me(); }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A plain rectangle that only holds other things.
class Group : public Widget<Group> {};

}  // namespace ember::ui
