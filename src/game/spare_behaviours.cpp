/*
 * Holds independent behaviours: two camera movers, a frame rate display, a walker driven by the
 * stick, and a scene fader. The movers scale their steps by the frame time, so speed does not
 * depend on the frame rate. The fader runs as coroutines, and a reload waits for its fade to
 * finish.
 */
#include "game/spare_behaviours.h"

#include <fmt/format.h>

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"

namespace ember {

// A critically damped spring, stepped exactly.
void CameraFollow::OnFixedUpdate() {
    constexpr float kSmoothSeconds = 0.18f;
    constexpr float kStiffness = 2 / kSmoothSeconds;
    if (!target) return;
    // distanceback is negative by default, which puts the goal behind the target.
    Vec3 goal = target->Position() + target->Forward() * distanceback;
    goal.y = std::max(target->Position().y + distanceUp, minimumHeight);

    // The spring works on the distance from the goal. From rest, 1 unit away and with a step of
    // 0.02 s, the drift is 0.222 and the decay 0.801, which leaves 1.222 * 0.801 = 0.98 units.
    const Vec3 offset = Position() - goal;
    const Vec3 drift = (velocity + offset * kStiffness) * Time::Delta();
    const float decay = std::exp(-kStiffness * Time::Delta());
    velocity = (velocity - drift * kStiffness) * decay;
    GetEntity().SetPosition(goal + (offset + drift) * decay).LookAt(target->Position());
}

void CameraMovement::OnUpdate() {
    const Vec2 step = ui::StickAxes() * movementSpeed * Time::Delta();
    GetEntity().Move(GetEntity().Right() * step.x + GetEntity().Forward() * step.y);
}

void FPSDisplay::OnStart() {
    InvokeRepeating("Show", 0.5f, 0.5f, [this] {
        // frameSeconds is 0 until the first update, and the check avoids dividing by it.
        if (text && frameSeconds > 0) text->SetText(fmt::format("{} fps", RoundToInt(1 / frameSeconds)));
    });
}

void FPSDisplay::OnUpdate() {
    // Each frame moves the average a tenth of the way to the newest duration, which steadies the
    // figure.
    frameSeconds = Lerp(frameSeconds, Time::RealDelta(), 0.1f);
}

void test::attack() {
    Sibling<Animator>()->SetInteger("state", 2);
}

void test::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 axes = ui::StickAxes();
    const Vec3 walk = LookRotation(Flat(camera->GetEntity().Forward())) * Vec3(axes.x, 0, axes.y) * MovementSpeed;
    const auto body = Sibling<Body>();
    // Only the horizontal velocity is replaced; keeping the vertical part lets a fall go on.
    body->SetVelocity({walk.x, body->Velocity().y, walk.z});
}

void gameContoller::OnStart() {
    Start(FadeOverlay(1, 0));
}

void gameContoller::resetLevel() {
    Start(Reload());
}

Routine gameContoller::FadeOverlay(float from, float to) {
    constexpr float kFadeSeconds = 0.5f;
    darkOverlay->color.a = from;
    // The exact comparison relies on MoveTowards stopping at `to` without overshooting. A full
    // fade takes 0.5 s: a frame of 0.02 s moves the alpha by 0.04.
    while (darkOverlay->color.a != to) {
        co_await NextFrame();
        darkOverlay->color.a = MoveTowards(darkOverlay->color.a, to, Time::Delta() / kFadeSeconds);
    }
}

Routine gameContoller::Reload() {
    co_await FadeOverlay(0, 1);
    Scenes::Load(Scenes::MainName());
}

}  // namespace ember
