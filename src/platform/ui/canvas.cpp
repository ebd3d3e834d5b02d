/*
 * Works out how much a canvas enlarges its design on a given screen, and keeps Interface's list of
 * enabled canvases.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/ui/interface.h"

namespace ember::ui {

namespace {

float Fitted(Canvas::Fit fit, Vec2 screen) {
    const Vec2 ratio = screen / Canvas::kDesignSize;
    return fit == Canvas::Fit::Height ? ratio.y : std::min(ratio.x, ratio.y);
}

}  // namespace

float Canvas::Scale(Vec2 screen) const {
    const float fitted = Fitted(fit, screen);
    if (leastDensity <= 0) return fitted;
    const Vec2 roomy = screen / glm::max(leastRoom, 1.0f);
    // The fitted scale is the floor: with 0.5 fitted, a leastDensity of 0.8 and room for 0.7, the
    // result is 0.7.
    return std::max(fitted, std::min({leastDensity, roomy.x, roomy.y}));
}

float Canvas::Swell(Vec2 screen) const {
    const float fitted = Fitted(fit, screen);
    // A screen without size would otherwise divide by zero.
    return fitted > 0 ? Scale(screen) / fitted : 1;
}

void Canvas::OnEnable() {
    Interface::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Interface::Get().canvases, Ref(this));
}

}  // namespace ember::ui
