/*
 * Sends a missile straight at where the hero is when Shoot runs; it does not home. A contact or
 * the timer ends it.
 */
#include "combat/magic_missile_disable.h"

#include "hero/hero.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kSpeed = 10;

}  // namespace

void MagicMissileDisable::Shoot() {
    // Normalizing keeps the speed at 10, however far the hero is.
    rg->SetVelocity(Normalized(Hero::Instance()->Position() + kUp - Position()) * kSpeed);
}

void MagicMissileDisable::OnCreate() {
    rg = Sibling<Body>();
}

void MagicMissileDisable::OnUpdate() {
    timer += Time::Delta();
    if (timer > DisableTime) End();
}

void MagicMissileDisable::End() {
    rg->SetVelocity(kZero);
    GetEntity().SetActive(false);
}

}  // namespace ember
