/*
 * Throws a pooled bomb on a ballistic arc and turns it into a short-lived blast at its first
 * contact. OnEnable wipes the last throw, Bomb stores the target and starts Fly, and
 * OnTriggerEnter stops that flight and starts Explode. A bomb that touches nothing is switched off
 * by Fly itself. nType picks the body, the blast and whose weapon the blast counts as.
 */
#include "enemies/enemy_bomb_disable.h"

#include <cmath>

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr std::string_view kBody = "BombType/Mouse_Bomb";
constexpr std::string_view kBlast = "ExplosionType/explosion01";

bool IsBomb(int type) {
    return type == EnemyBombDisable::kEnemyBomb || type == EnemyBombDisable::kAllyBomb;
}

}  // namespace

void EnemyBombDisable::OnEnable() {
    nType = kNoBomb;
    enemy = nullptr;
    bExplosion = false;
    HideBodies();
    SetExplsionType(kNoBomb);
    Sibling<Collider>()->SetEnabled(true);
}

void EnemyBombDisable::Bomb(const Ref<Entity>& target, const Ref<EnemyBase>& thrower, int type, float fAngle,
                            float fGravity) {
    // Kept before the throw because the shorter overload does not set it, and SetCollider later
    // hands it to the blast. Without a thrower nothing is thrown.
    enemy = thrower;
    if (enemy) Bomb(target, type, fAngle, fGravity);
}

void EnemyBombDisable::Bomb(const Ref<Entity>& target, int type, float fAngle, float fGravity) {
    Target = target;
    firingAngle = fAngle;
    gravity = fGravity;
    if (!Target) return;
    SetBombType(type);
    flight = Start(Fly());
}

void EnemyBombDisable::HideBodies() {
    for (const Ref<Entity>& body : GetEntity().Find("BombType")->Children()) body->SetActive(false);
}

// Target must be set first: an enemy's bomb marks the spot where the target stands at the moment
// of the throw.
void EnemyBombDisable::SetBombType(int type) {
    nType = type;
    HideBodies();
    if (IsBomb(type)) GetEntity().Find(kBody)->SetActive(true);
    if (type == kEnemyBomb) FadeDisable::Place(ObjectPool::Instance()->Sign_Scope, Target->Position(), 0.5f, 0.7f);
}

// Clears all blasts and their colliders first, so kNoBomb serves as a plain reset. The new blast
// appears harmless until SetCollider arms it.
void EnemyBombDisable::SetExplsionType(int type) {
    for (const Ref<Entity>& blast : GetEntity().Find("ExplosionType")->Children()) {
        blast->SetActive(false);
        blast->Get<Collider>()->SetEnabled(false);
    }
    if (!IsBomb(type)) return;
    GetEntity().Find(kBlast)->SetActive(true);
    PlayEnemySound("Explo01");
}

void EnemyBombDisable::SetCollider(int type, bool bEnable) {
    if (!IsBomb(type)) return;
    const Ref<Entity> blast = GetEntity().Find(kBlast);
    if (type == kEnemyBomb) blast->Get<EnemyWeaponInfo>()->enemy = enemy;
    blast->Get<Collider>()->SetEnabled(bEnable);
}

Routine EnemyBombDisable::Fly() {
    Entity& bomb = GetEntity();
    const float distance = Distance(Position(), Target->Position());
    const float angle = firingAngle * kDegToRad;
    // The range formula for a landing at launch height, solved for speed; the angle must lie
    // between 0 and 90 degrees. At 45 degrees, gravity 9.8 and 10 units, speed is about 9.9, ahead
    // and up are 7, and the target is reached after 1.43 of the 2.14 seconds allowed.
    const float speed = std::sqrt(distance / (std::sin(2 * angle) / gravity));
    const float ahead = speed * std::cos(angle);
    const float up = speed * std::sin(angle);
    // Half as long again as the way to the target. At no distance it is not a number, and the loop does not run.
    const float flightSeconds = distance * 1.5f / ahead;

    bomb.LookAt(Target->Position());
    for (float elapsed = 0; elapsed < flightSeconds;) {
        bomb.Move(bomb.Rotation() * Vec3(0, up - gravity * elapsed, ahead) * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    bomb.SetActive(false);
}

void EnemyBombDisable::OnTriggerEnter(Collider& /*other*/) {
    if (bExplosion) return;
    bExplosion = true;
    // Left running, Fly would carry the blast onward and switch the bomb off in the middle of it.
    flight.Stop();
    explosion();
}

void EnemyBombDisable::explosion() {
    Start(Explode());
}

Routine EnemyBombDisable::Explode() {
    GetEntity().SetRotation(kNoRotation);
    Sibling<Collider>()->SetEnabled(false);
    HideBodies();
    SetExplsionType(nType);
    SetCollider(nType, true);
    // The blast can touch others for 0.2 seconds and stays visible for 2 in all.
    co_await Seconds(0.2f);
    SetCollider(nType, false);
    co_await Seconds(1.8f);
    GetEntity().SetActive(false);
}

}  // namespace ember
