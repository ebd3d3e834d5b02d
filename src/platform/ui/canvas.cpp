#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/ui/interface.h"

namespace ember::ui {

float Canvas::Scale(Vec2 screen) const {
    const Vec2 ratio = screen / kDesignSize;
    const float fitted = fit == Fit::Height ? ratio.y : std::min(ratio.x, ratio.y);
    if (leastDensity <= 0) return fitted;
    const Vec2 roomy = screen / glm::max(leastRoom, 1.0f);
    return std::max(fitted, std::min({leastDensity, roomy.x, roomy.y}));
}

void Canvas::OnEnable() {
    Interface::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Interface::Get().canvases, Ref(this));
}

}  // namespace ember::ui
