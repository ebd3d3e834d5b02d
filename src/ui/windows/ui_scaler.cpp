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

void NarrowScreenFollower::OnCreate() {
    applied = NarrownessFactor();
    Scale(applied);
}

void NarrowScreenFollower::Follow() {
    const float factor = NarrownessFactor();
    if (applied == 0 || factor == applied) return;
    Scale(factor / applied);
    applied = factor;
}

void UI_Scaler::Scale(float by) {
    GetEntity().SetLocalScale(GetEntity().LocalScale() * Vec3(Vec2(by), 1));
}

void UI_GridScaler::Scale(float by) {
    Sibling<ui::Grid>()->cellSize *= by;
}

}  // namespace ember
