/*
 * Keeps interface elements sized to the window's shape. Follow asks for the current factor and,
 * when it has changed, hands Scale the ratio of the new factor to the one already applied, so
 * repeated calls do not pile up. Going from 1 to 0.5 scales by 0.5, and going back scales by 2.
 */
#include "ui/windows/ui_scaler.h"

#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace ember {
namespace {

Vec2 ScreenSize() {
    // At least 1 each way, so the shape's division cannot meet a zero.
    return glm::max(Global<Screen>().Size(), 1.0f);
}

void ScaleEntity(Entity& entity, float by) {
    entity.SetLocalScale(entity.LocalScale() * Vec3(Vec2(by), 1));
}

}  // namespace

void ShapeFollower::Follow() {
    const float factor = Factor();
    if (factor == applied) return;
    Scale(factor / applied);
    applied = factor;
}

float NarrowScreenFollower::Factor() const {
    constexpr float kDesignShape = 9.0f / 16;
    const Vec2 screen = ScreenSize();
    // A square screen gives 0.5625; 16:9 or wider gives 1.
    return std::min(kDesignShape / (screen.y / screen.x), 1.0f);
}

float CanvasSwellFollower::Factor() const {
    return canvas ? canvas->Swell(ScreenSize()) : 1;
}

void UI_Scaler::Scale(float by) {
    ScaleEntity(GetEntity(), by);
}

void UI_GridScaler::Scale(float by) {
    Sibling<ui::Grid>()->cellSize *= by;
}

void CanvasSwell::Scale(float by) {
    ScaleEntity(GetEntity(), by);
}

void CanvasGridSwell::Scale(float by) {
    Sibling<ui::Grid>()->cellSize *= by;
}

}  // namespace ember
