/*
 * Launches an orb at full speed and slows it to a crawl at its first enemy. Shot adds the hero's
 * skill and set bonuses and then launches through FriendShot, which allies can use without them.
 */
#include "combat/orb_disable.h"

#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"

namespace ember {
namespace {

constexpr float kLingeringSeconds = 5.25f;
constexpr float kSetBonusSize = 1.25f;
constexpr float kCrawlSpeed = 3;
constexpr float kLingeringCrawlSpeed = 1.5f;

}  // namespace

void OrbDisable::Shot(Vec3 direction, float fForce) {
    if (!MyInfo::Instance().GetSkillList(skillType_Orb)) return;
    const float size = fInitSize * (1 + SubSkillRatio(skillType_Orb, 0));
    // With a size ratio of 0.2 the orb is 1.2 times its first size, and 1.5 times with three
    // pieces of the set.
    GetEntity().SetLocalScale(Vec3(size, size, 1) * (WearsSet(eItemSetType_SET06, 3) ? kSetBonusSize : 1));
    Sibling<HeroWeaponInfo>()->fAddDmgRatio = SubSkillRatio(skillType_Orb, 1);
    FriendShot(direction, fForce);
}

void OrbDisable::FriendShot(Vec3 direction, float fForce) {
    dir = direction;
    Sibling<Body>()->SetVelocity(dir * fForce);
    bSlowly = false;
}

void OrbDisable::OnCreate() {
    PulsingArea::OnCreate();
    EnemyLayer = LayerIndex("Coll_Enemy");
    // Read once, before Shot changes the scale, so that a reused orb does not grow from shot to
    // shot.
    fInitSize = GetEntity().LocalScale().x;
}

void OrbDisable::OnEnable() {
    PulsingArea::OnEnable();
    if (Lingers()) DisableTime = kLingeringSeconds;
}

void OrbDisable::OnTriggerEnter(Collider& other) {
    // Only the first enemy slows it; FriendShot clears the flag for the next flight.
    if (bSlowly || other.GetEntity().Layer() != EnemyLayer) return;
    Sibling<Body>()->SetVelocity(dir * (Lingers() ? kLingeringCrawlSpeed : kCrawlSpeed));
    bSlowly = true;
}

bool OrbDisable::Lingers() const {
    return bHero && WearsSet(eItemSetType_SET06, 5);
}

}  // namespace ember
