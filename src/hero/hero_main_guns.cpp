// The Gunner's shots, fired by animation events.
#include <algorithm>
#include <span>

#include "combat/flying_attack_special_disable.h"
#include "combat/heavy_gun_disable.h"
#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "game/sound/sound_manager.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "hero/target_triggers.h"
#include "platform/core/draw.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Shared by the pistols, the volleys and the diagonal shots; the missile of the heavy gun's jump
// shot and the lobbed shell have speeds of their own.
constexpr float kBulletSpeed = 30;
// A locked target that lies this far off the hero's heading is not what the shot is aimed at.
constexpr float kAimedWithinDegrees = 20;

// Degrees to the right: how a bullet of a volley is turned, and where it flies.
struct FanAngles {
    float turn;
    float flight;
};
// The outer bullets fly wider than they point: one that is turned by 20 degrees travels at 25.
constexpr FanAngles kNarrowFan[] = {{-20, -25}, {0, 0}, {20, 25}};
constexpr FanAngles kWideFan[] = {{-30, -40}, {-15, -20}, {0, 0}, {15, 20}, {30, 40}};

ObjectPool& Pools() {
    return *ObjectPool::Instance();
}

// Nothing needs the flash once it is placed, so the result is dropped and an empty pool only means
// no flash.
void Flash(Pool& pool, const Entity& gun, Vec3 direction) {
    pool.Take(gun.Position(), LookRotation(direction));
}

// The turret shares the bullets' pool and leaves its own figures in their records.
void ArmPlainShot(HeroWeaponInfo& record) {
    record.bSkillDamage = false;
    record.fWeaponDmgRatio = 1;
    record.fAddDmgRatio = 0;
}

}  // namespace

bool Hero_Main::HasPiercingRounds() {
    return WearsSet(eItemSetType_SET05, 4);
}

// Turn and velocity are passed separately because a shot need not point the way it flies, as in
// the fans.
Ref<Entity> Hero_Main::Launch(Pool& pool, Vec3 from, Quat turn, Vec3 velocity) {
    const Ref<Entity> shot = pool.Take(from, turn);
    if (shot) shot->Get<Body>()->SetVelocity(velocity);
    return shot;
}

// Shots fly at the height that they leave the hero at, which passes over a target on the steps below or under one on
// the steps above: a shot at the locked target climbs or falls by the difference of their feet, as much on the way.
Vec3 Hero_Main::AimAhead() const {
    const Vec3 forward = GetEntity().Forward();
    // A target that was switched off or is no longer listed as possible does not bend the aim.
    if (!Target || !Target->IsActive() || std::ranges::count(PossibleTarget, Target) == 0) return forward;
    const Vec3 toTarget = Target->Position() - Position();
    const Vec3 level = Flat(toTarget);
    const float reach = Length(level);
    // Closer than half a metre the level direction says little, and a small step in height would
    // tilt the shot steeply.
    if (reach < 0.5f || AngleBetween(level, Flat(forward)) > kAimedWithinDegrees) return forward;
    // Only the height follows the target, while the heading stays the hero's own. For a target 10
    // ahead and 2 up, the shot climbs 1 for every 5 it travels forward.
    return Normalized(Normalized(Flat(forward)) * reach + kUp * toTarget.y);
}

// The records go round with their pooled shots, so the attacker is written again at each use.
HeroWeaponInfo& Hero_Main::OwnRecord(Entity& carrier) {
    HeroWeaponInfo& record = *carrier.Get<HeroWeaponInfo>();
    record.Attacker = GetEntity();
    return record;
}

void Hero_Main::LeftShot(int nCombo) {
    HasPiercingRounds() ? LeftShot_Special(nCombo) : PistolShot(*leftGunPosition, false);
}

void Hero_Main::RightShot(int nCombo) {
    HasPiercingRounds() ? RightShot_Special(nCombo) : PistolShot(*rightGunPosition, false);
}

void Hero_Main::LeftShot_Special(int /*nCombo*/) {
    PistolShot(*leftGunPosition, true);
}

void Hero_Main::RightShot_Special(int /*nCombo*/) {
    PistolShot(*rightGunPosition, true);
}

void Hero_Main::PistolShot(Entity& gun, bool special) {
    // Worked out once, so that the flash, the bullet's turn and its flight agree.
    const Vec3 aim = AimAhead();
    SoundManager::Instance()->PlaySound("Gun_Revolver01", false);
    Flash(*(special ? Pools().Effect_Muzzle03 : Pools().Effect_Muzzle01), gun, aim);
    Pool& bullets = *(special ? Pools().Bullet04 : Pools().Bullet01);
    const Ref<Entity> bullet = Launch(bullets, gun.Position(), LookRotation(aim), aim * kBulletSpeed);
    // Sound and flash have already played, so an empty pool costs only the bullet.
    if (!bullet) return;
    HeroWeaponInfo& record = OwnRecord(*bullet);
    ArmPlainShot(record);
    // The piercing bullet keeps the hit effect that its own record holds.
    if (!special) record.hitEffectType = HitType_Bullet;
}

void Hero_Main::HeavyGunShot(int nCombo) {
    HasPiercingRounds() ? HeavyGunShot_Special(nCombo) : Volley(*Pools().Bullet_HeavyGun, nCombo);
}

void Hero_Main::HeavyGunShot_Special(int nCombo) {
    Volley(*Pools().Bullet_HeavyGunSpecial, nCombo);
}

void Hero_Main::Volley(Pool& bullets, int nCombo) {
    const Vec3 aim = AimAhead();
    Flash(*Pools().Effect_Muzzle02, *rightGunPosition, aim);
    SoundManager::Instance()->PlaySound("Gun_Heavy", false);
    // One number for the whole volley: its bullets carry the same nIndexBullet, which sets them
    // apart from those of the volley before.
    ++nIndex_HeavyGun;
    // The two fans differ in length, so one is wrapped in a span to give both branches a common
    // type.
    for (const auto& [turn, flight] : nCombo == 3 ? std::span<const FanAngles>(kWideFan) : kNarrowFan) {
        // Both angles turn about the vertical axis, so each bullet of the fan keeps the climb or
        // fall of the aim.
        const Ref<Entity> bullet =
            Launch(bullets, rightGunPosition->Position(), LookRotation(AngleAxis(turn, kUp) * aim),
                   AngleAxis(flight, kUp) * aim * kBulletSpeed);
        // One missing bullet does not stop the rest of the fan.
        if (!bullet) continue;
        bullet->Get<HeavyGunDisable>()->nIndexBullet = nIndex_HeavyGun;
        ArmPlainShot(OwnRecord(*bullet));
    }
}

Ref<Entity> Hero_Main::Targeting() {
    const Ref<Entity> target = DrawTarget(JumpAttack_PossibleTarget);
    // The hero itself is turned, so a caller that ignores the result can still aim along Forward.
    if (target) Face(target->Position() - Position());
    return target;
}

void Hero_Main::LeftDiagonalShot() {
    DiagonalShot(*leftGunPosition);
}

void Hero_Main::RightDiagonalShot() {
    DiagonalShot(*rightGunPosition);
}

// Only the clip lifts the hero, so the shots are aimed as from four metres above its feet.
void Hero_Main::DiagonalShot(Entity& gun) {
    const Ref<Entity> target = Targeting();
    // Without a target the shot goes to a point 6 ahead, which with the 4 downwards is about 34
    // degrees below level. A target 3 away makes it about 53.
    const Vec3 ahead = target ? Flat(target->Position() - Position()) : GetEntity().Forward() * 6.0f;
    const Vec3 direction = Normalized(ahead - kUp * 4.0f);
    SoundManager::Instance()->PlaySound("Gun_Mucine", false);
    Flash(*Pools().Effect_Muzzle01, gun, direction);
    if (const auto missile =
            Launch(*Pools().Bullet02, gun.Position(), LookRotation(direction), direction * kBulletSpeed))
        ArmAirShot(*missile);
}

// The damage figures belong to the explosion that the missile carries, not to the missile, so it
// is the explosion's record that is filled.
void Hero_Main::ArmAirShot(Entity& missile) {
    HeroWeaponInfo& record = OwnRecord(*missile.Get<ProjectileMissileDisable>()->ExpolsionEffect);
    record.bSkillDamage = true;
    record.fWeaponDmgRatio = 1;
    record.fAddDmgRatio = SubSkillRatio(skillType_FlyingAttack, 1);
}

void Hero_Main::FinishShot() {
    // No bullet is fired here. The vector only gives the flash its direction, so its length does
    // not matter.
    Flash(*Pools().Effect_Muzzle02, *rightGunPosition, GetEntity().Forward() * 7.0f - kUp * 3.0f);
    // Written before the collider goes on, so that its first contact already counts with the right
    // ratio.
    OwnRecord(*Coll_FinishShot).fAddDmgRatio = SubSkillRatio(skillType_FlyingAttack, 1);
    Coll_FinishShot->SetActive(true);
    BurnGround(true);
}

void Hero_Main::HeavyGunJumpShot(int nFinish) {
    AddOnlyForce(-30);
    // Called for its turn only: the direction below is taken from the new heading, about 38
    // degrees downwards.
    Targeting();
    const Vec3 direction = Normalized(GetEntity().Forward() * 1.3f - kUp);
    Flash(*Pools().Effect_Muzzle02, *rightGunPosition, direction);
    const Vec3 muzzle = rightGunPosition->Position();
    if (const auto missile = Launch(*Pools().Bullet03, muzzle, GetEntity().Rotation(), direction * 25.0f))
        ArmAirShot(*missile);
    // The last shot leaves burning ground without an explosion, whereas FinishShot asks for one.
    if (nFinish == 1) BurnGround(false);
}

// Needs three pieces of the fifth set, one fewer than the piercing rounds. The finishing collider
// serves only as the place, so it need not be switched on.
void Hero_Main::BurnGround(bool withExplosion) {
    if (!WearsSet(eItemSetType_SET05, 3)) return;
    if (const Ref<Entity> patch = Pools().FlyingAttackSpecial->Take(Coll_FinishShot->Position()))
        patch->Get<FlyingAttackSpecialDisable>()->StartSkill(withExplosion, 3);
}

void Hero_Main::NansaShot() {
    SoundManager::Instance()->PlaySound("Gun_Revolver01", false);
    // The last shot's colliders go off before new ones are drawn, so no more than two are on at a
    // time.
    for (const Ref<Entity>& collider : Coll_Nansa) collider->SetActive(false);
    for (int shot = 0; shot < 2; ++shot) DrawFrom(Coll_Nansa)->SetActive(true);
    // Each flash points level and outwards, from the hero through the gun. Both muzzles must have
    // been set by loading pistols.
    for (const Ref<Entity>& gun : {leftGunPosition, rightGunPosition})
        Flash(*Pools().Effect_Muzzle01, *gun, Flat(gun->Position() - Position()));
}

void Hero_Main::RotateNansa() {
    // Turns in steps of 45 degrees; a draw of 3 gives 135.
    GetEntity().Rotate({0, 45 * Random::Range(1, 8), 0});
}

void Hero_Main::HevygunNansa() {
    // Normalised and then scaled, so the shell leaves at a speed of 5: about 4.3 forward and 2.6
    // down.
    const Vec3 lob = Normalized(GetEntity().Forward() * 5.0f - kUp * 3.0f) * 5.0f;
    // As with the missiles, the ratio goes into the record of the explosion, here a child found by
    // name.
    if (const Ref<Entity> shell = Launch(*Pools().CannonNansa, rightGunPosition->Position(), kNoRotation, lob))
        OwnRecord(*shell->Find("Explosion")).fAddDmgRatio = SubSkillRatio(skillType_Nansa, 1);
}

}  // namespace ember
