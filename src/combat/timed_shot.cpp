/*
 * Counts physics steps against a time limit and lets the derived shot steer in between; time-out
 * and impact both finish through End, which stops the body and switches the entity off.
 */
#include "combat/timed_shot.h"

#include "combat/wall_hit.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/ribbon.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

void TimedShot::OnCreate() {
    rg = Sibling<Body>();
    trail = GetEntity().GetInChildren<TrailRenderer>(true);
}

void TimedShot::OnEnable() {
    // A pooled shot could otherwise draw a streak from where it last ended.
    if (trail) trail->Clear();
    timer = 0;
}

void TimedShot::OnFixedUpdate() {
    timer += Time::Delta();
    Steer();
    if (timer > DisableTime) End();
}

Vec3 TimedShot::FlyTowards(Vec3 goal, float speed) {
    const Vec3 direction = Normalized(Flat(goal - Position()));
    rg->SetVelocity(direction * speed);
    return direction;
}

void TimedShot::End() {
    rg->SetVelocity(kZero);
    GetEntity().SetActive(false);
}

void TimedShot::StopOn(const Collider& other) {
    // Shown before End switches the entity off.
    if (const Ref<WallHit> hit = Sibling<WallHit>(); hit && other.GetEntity().IsOnLayer("Cover")) hit->Show();
    End();
}

}  // namespace ember
