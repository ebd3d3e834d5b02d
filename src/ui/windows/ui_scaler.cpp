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
    GetEntity().SetLocalScale(GetEntity().LocalScale() * Vec3(Vec2(NarrownessFactor()), 1));
}

void UI_GridScaler::OnCreate() {
    Sibling<ui::Grid>()->cellSize *= NarrownessFactor();
}

}  // namespace ember
