/*
 * Gives a widget a stage of its own in the world and a camera whose picture it paints as a quad.
 * Stage() makes the stage, and until then the late update does nothing. The late update makes the
 * camera and its texture once layout yields a box; before that nothing is painted.
 */
#include "platform/ui/model_view.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/draw/brush.h"

namespace ember::ui {
namespace {

// Stages stand side by side high above the level, further apart than their cameras see.
constexpr float kStageAltitude = 500;
constexpr float kBayWidth = 30;
constexpr float kFieldOfView = 24;
constexpr float kOversampling = 1.5f;  // For smooth edges.
constexpr float kLargestPicture = 2048;

struct Bays {
    int taken = 0;
};

Lighting StudioLight() {
    Lighting light;
    light.sky = {0.78f, 0.78f, 0.86f, 1};
    light.ground = {0.48f, 0.42f, 0.42f, 1};
    light.towardsSun = Normalized(Vec3(0.5f, 0.6f, 0.65f));
    return light;
}

}  // namespace

Entity& ModelView::Stage(const std::string& name) {
    if (!stage) {
        constexpr int kBays = 32;
        // The 33rd view gets bay 0 again.
        bay = Global<Bays>().taken++ % kBays;
        stage = GetEntity().AddChild(name);
        PlaceStage();
    }
    return *stage;
}

// The window's objects carry their offsets as poses, so the stage's world pose is set afresh.
void ModelView::PlaceStage() {
    // Cancels the window's scale: under a window at 0.5, with one unit per metre, the local scale
    // is 2. The floor avoids dividing by zero.
    const Vec3 around = glm::max(glm::abs(GetEntity().WorldScale()), 1e-3f);
    stage->SetPosition({static_cast<float>(bay) * kBayWidth, kStageAltitude, 0})
        .SetLocalScale(1.0f / unitsPerMetre / around);
}

void ModelView::OnLateUpdate() {
    if (!stage) return;
    PlaceStage();
    if (const Vec2 screen = Global<Screen>().Size(); screen != fittedScreen) {
        const std::optional<Box> box = GetRect().ScreenBox();
        // Leaves fittedScreen as it was, so the next frame tries again.
        if (!box || box->Empty()) return;
        if (!camera) {
            camera = GetEntity().AddChild("Camera").Add<Camera>();
            camera->fieldOfView = kFieldOfView;
            camera->background = kClear;
            camera->lighting = StudioLight();
            camera->subject = stage;
        }
        const IVec2 pixels = glm::clamp(box->Size() * kOversampling, 1.0f, kLargestPicture);
        camera->target = Texture::Target(pixels.x, pixels.y);
        fittedScreen = screen;
    }
    // With the defaults 1.3 / tan 12°, about 6.1; the far plane lies 7.5 beyond the stage's
    // middle, and the next bay is 30 away.
    const float distance = viewHeight / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
    const Quat facing = Euler(pitch, 180 + yaw, 0);
    camera->farClip = distance + kBayWidth / 4;
    camera->GetEntity()
        .SetPosition(stage->Position() + kUp * lookHeight - facing * kForward * distance)
        .SetRotation(facing);
}

void ModelView::Paint(Brush& brush, const Box& box) const {
    if (!camera) return;
    std::vector<Vertex> quad;
    AppendQuad(quad, box, {Vec2(0), Vec2(1)}, kWhite);
    brush.Draw({.texture = camera->target}, quad);
}

}  // namespace ember::ui
