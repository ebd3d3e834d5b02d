#include "platform/ui/canvas.h"

#include "platform/ui/interface.h"

namespace ember::ui {

float Canvas::Scale(Vec2 screen) const {
    const Vec2 ratio = screen / kDesignSize;
    return fit == Fit::Height ? ratio.y : std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    Interface::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Interface::Get().canvases, Ref(this));
}

}  // namespace ember::ui
