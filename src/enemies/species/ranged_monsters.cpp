/*
 * Turns clip events into shots, bombs and missiles for the enemies that attack from a distance.
 * Each constructor ties an event name to a method, which takes its projectile from a shared pool,
 * binds it to the shooter and sets it moving. The casters share one path, FireAhead, and differ in
 * pool, starting point and speed.
 */
#include "enemies/species/ranged_monsters.h"

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_bomb_disable.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/species/shots.h"
#include "enemies/surroundings.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Caster::Caster(Voice voice, Corpse corpse) : Monster(voice, corpse) {
    Handle("Shot", &Caster::Shot);
}

void Caster::FireAhead(const Ref<Pool>& pool, Vec3 from, Quat rotation, float speed) {
    // The sound hangs on the shot, so an empty pool gives neither.
    if (FireShot(pool, *this, from, rotation, GetEntity().Forward() * speed)) PlayEnemySound("Lich_Attack");
}

void RootedCaster::Begin_Attack() {
    SetFooting(Footing::Standing);
    // Bolts fly along the body's forward direction when the clip's event comes, so the turn
    // towards the target here decides where they go.
    LookAtTarget();
    Animate(kAttackCode, NumAnimation_Attack);
    BillboardHealthBar();
    if (HealthBar) HealthBar->Billboard();
}

void Enemy_Queen::Shot() {
    FireAhead(ObjectPool::Instance()->Puple_Fireball, MagicStartPos->Position(), GetEntity().Rotation(), 15);
}

void Enemy_RedBat::Shot() {
    FireAhead(ObjectPool::Instance()->RedBatShot, Dummy->Position(), kNoRotation, 5);
}

void Enemy_GoblinWizard::Shot() {
    FireAhead(ObjectPool::Instance()->GoblinWizardShot, Dummy->Position(), kNoRotation, 10);
}

void Enemy_Lich::Shot() {
    // The bolt starts two units above the caster's own position, with no muzzle object to set up.
    FireAhead(ObjectPool::Instance()->Lich_Magic, Position() + kUp * 2.0f, kNoRotation, 10);
}

Enemy_BraveArcher::Enemy_BraveArcher() : Monster({"", "Lich_Hit", "Lich_Hit", "Orc_Die"}, Thrown(800, 1200)) {
    Handle("Shot", &Enemy_BraveArcher::Shot);
    Handle("TripleShot", &Enemy_BraveArcher::TripleShot);
}

void Enemy_BraveArcher::Shot() {
    Loose(0, 20);
}

void Enemy_BraveArcher::TripleShot() {
    // Three arrows leave in one call, 15 degrees apart, and fly slower than the single one: 16
    // against 20.
    for (const float yaw : {-15.0f, 0.0f, 15.0f}) Loose(yaw, 16);
}

void Enemy_BraveArcher::Loose(float yaw, float speed) {
    // The yaw is multiplied on the right, so it turns about the archer's own up axis. The same
    // rotation poses the arrow and gives its velocity, which keeps it pointing where it flies.
    const Quat aim = GetEntity().Rotation() * Euler(0, yaw, 0);
    FireShot(ObjectPool::Instance()->Brave_Arrow, *this, ArrowStartPos->Position(), aim, aim * kForward * speed);
}

Enemy_Bomber::Enemy_Bomber() : Monster({"Orc_Attack", "Orc_Hit", "Orc_Hit", "Orc_Die"}, Thrown(800, 1200)) {
    Handle("Bomb", &Enemy_Bomber::Bomb);
}

void Enemy_Bomber::Bomb() {
    if (!Target) return;
    if (const Ref<Entity> bomb = ObjectPool::Instance()->Enemy_Bomb->Take(dummy->Position()))
        bomb->Get<EnemyBombDisable>()->Bomb(Target, this, EnemyBombDisable::kEnemyBomb, 40, 22);
}

Enemy_FallenGuardian::Enemy_FallenGuardian()
    : Monster({"Yeti_Attack", "Yeti_Hit", "Yeti_Hit", "Lich_Die"}, Thrown(500, 800)) {
    Handle("MagicShot", &Enemy_FallenGuardian::MagicShot);
}

void Enemy_FallenGuardian::MagicShot() {
    if (Target) Start(LaunchMissile());
}

Routine Enemy_FallenGuardian::LaunchMissile() {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    const Ref<Entity> missile = TakeWeapon(pools->RocketMissileFire, *this, dummy->Position(), GetEntity().Rotation());
    if (!missile) co_return;
    // The direction is fixed before the waits, so a target that moves in the next 0.95 seconds is
    // not followed. Normalizing it makes the launch speed 25 at any distance.
    const Vec3 aim = Normalized(Target->Position() - missile->Position());

    co_await Seconds(0.45f);
    // The target may have gone during the wait, so it is tested again. The sign marks where it
    // stands now, while the missile keeps its earlier aim.
    if (Target) FadeDisable::Place(pools->Sign_Scope, Target->Position(), 0.6f, 0.6f);
    co_await Seconds(0.5f);
    missile->Get<Body>()->SetVelocity(aim * 25.0f);
    PlayEnemySound("Lich_Attack");
}

}  // namespace ember
