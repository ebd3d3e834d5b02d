/*
 * Drives a model from the stick, frame by frame: camera first, then the animation state, then
 * turning and moving. Attack sets the same animator state from outside, and OnUpdate holds still
 * until that clip has ended.
 */
#include "enemies/species/walking_orc.h"

#include "enemies/enemy_base.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/stick.h"

namespace ember {

WalkingOrc::WalkingOrc() {
    Handle("Fire1", &WalkingOrc::Attack);
    Handle("Jump", &WalkingOrc::Attack);
}

void WalkingOrc::Attack() {
    Sibling<Animator>()->SetInteger("state", EnemyBase::kAttackCode);
    if (!isRanged) return;
    Entity& shot = Instantiate(projectile, shootPoint->Position(), GetEntity().Rotation());
    shot.Get<Body>()->SetVelocity(GetEntity().Forward() * 20.0f);
}

void WalkingOrc::OnUpdate() {
    // Placed before the early returns, so the camera is kept in position during an attack too.
    if (gamecam) gamecam->SetPosition(Position() + Vec3(0, 6, -8));
    const Ref<Animator> animator = Sibling<Animator>();
    if (animator->State().IsTag("Attack") && !animator->State().Ended("Attack")) return;

    const Vec2 stick = ui::StickAxes();
    const Vec3 way{stick.x, 0, stick.y};
    animator->SetInteger("state", way == kZero ? EnemyBase::kIdleCode : EnemyBase::kRunCode);
    // A zero vector has no direction to look in, so the turn below must not be reached with one.
    if (way == kZero) return;
    Entity& model = GetEntity();
    // The turn is capped per frame: at 1000 degrees a second, a frame of 0.02 seconds allows 20.
    model.SetRotation(RotateTowards(model.Rotation(), LookRotation(way), rotationDegreePerSecond * Time::Delta()));
    model.Move(way * walkspeed * Time::Delta());
}

}  // namespace ember
