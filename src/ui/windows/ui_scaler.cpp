#include "ui/windows/ui_scaler.h"

#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/layout.h"

namespace ember {
namespace {

float NarrownessFactor() {
    constexpr float kDesignShape = 9.0f / 16;
    const Vec2 screen = glm::max(Global<Screen>().Size(), 1.0f);
    return std::min(kDesignShape / (screen.y / screen.x), 1.0f);
}

}  // namespace

void UI_Scaler::OnCreate() {
    applied = NarrownessFactor();
    GetEntity().SetLocalScale(GetEntity().LocalScale() * Vec3(Vec2(applied), 1));
}

void UI_Scaler::Follow() {
    const float factor = NarrownessFactor();
    if (applied == 0 || factor == applied) return;
    GetEntity().SetLocalScale(GetEntity().LocalScale() * Vec3(Vec2(factor / applied), 1));
    applied = factor;
}

void UI_GridScaler::OnCreate() {
    applied = NarrownessFactor();
    Sibling<ui::Grid>()->cellSize *= applied;
}

void UI_GridScaler::Follow() {
    const float factor = NarrownessFactor();
    if (applied == 0 || factor == applied) return;
    Sibling<ui::Grid>()->cellSize *= factor / applied;
    applied = factor;
}

}  // namespace ember
