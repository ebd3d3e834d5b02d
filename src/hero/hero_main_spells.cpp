// The Magician's spells, cast by animation events, and the meteors.
#include <algorithm>

#include "combat/magician_object_pool.h"
#include "combat/orb_disable.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "hero/target_triggers.h"
#include "items/item_manager.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kBallSpeed = 15;
constexpr float kBirdSpeed = 12;
constexpr float kOrbSpeed = 8;
constexpr float kMeteorSpeed = 20;

}  // namespace

// The aim gives the projectile its rotation and, times the speed, its velocity. The result can be
// null, so each caller tests it before it touches the hit record.
Ref<Entity> Hero_Main::Cast(Pool& pool, float speed) {
    const Vec3 aim = AimAhead();
    return Launch(pool, MagicDummy->Position(), LookRotation(aim), aim * speed);
}

void Hero_Main::FireBall(int nCombo) {
    // Steps 1 to 3 always throw the plain ball; the unique option is looked up on step 4 alone.
    const bool big = nCombo == 4 && HasUnique(eItemUniquePropertyType_WandLastComboOneMoreFB);
    if (const Ref<Entity> ball = Cast(*(big ? heroObjectPool->BigFireBall : heroObjectPool->FireBall), kBallSpeed))
        OwnRecord(*ball->Find("Explosion"));
}

void Hero_Main::FrostBall(int nCombo) {
    // Step 1 flies at normal size, each later step at double size.
    if (const Ref<Entity> ball = Cast(*heroObjectPool->FrostBall, kBallSpeed))
        OwnRecord(ball->SetLocalScale(Vec3(nCombo == 1 ? 1 : 2)));
}

void Hero_Main::FrostShot() {
    if (const Ref<Entity> shot = Cast(*heroObjectPool->FrostShot, kBallSpeed)) OwnRecord(*shot);
}

void Hero_Main::FireBird() {
    CastBird(*heroObjectPool->FireBird);
}

void Hero_Main::IceBird() {
    CastBird(*heroObjectPool->IceBird);
}

void Hero_Main::CastBird(Pool& pool) {
    const Ref<Entity> bird = Cast(pool, kBirdSpeed);
    if (!bird) return;
    // A ratio of 0.3 makes the bird 1.3 times its normal size. Both birds read the FireBird
    // sub-skills.
    FireBirdScale = Vec3(1 + SubSkillRatio(skillType_FireBird, 0));
    HeroWeaponInfo& record = OwnRecord(bird->SetLocalScale(FireBirdScale));
    record.fAddDmgRatio = SubSkillRatio(skillType_FireBird, 1);
    record.fAddStunTime = SubSkillEffect(skillType_FireBird, 2);
    // Written on each cast, zero included: a pooled record would otherwise still carry the bonus
    // of a set that has been taken off.
    record.fHitRecoveryMP = WearsSet(eItemSetType_SET03, 2) ? 0.02f : 0;
}

void Hero_Main::Orb_Fire() {
    CastOrb(*heroObjectPool->Orb_Fire);
}

void Hero_Main::Orb_Ice() {
    CastOrb(*heroObjectPool->Orb_Ice);
}

void Hero_Main::CastOrb(Pool& pool) {
    const Ref<Entity> orb = pool.Take(MagicDummy->Position(), GetEntity().Rotation());
    if (!orb) return;
    OwnRecord(*orb);
    orb->Get<OrbDisable>()->Shot(GetEntity().Forward(), kOrbSpeed);
}

void Hero_Main::UniqueMeteoOption() {
    // Rolls below 35 end here, so roughly 65 in 100 go on to the weapon check.
    if (Random::Range(0, 100) < 35) return;
    // The weapon in hand must have the option itself; another class's weapon does not count.
    const ItemPtr weapon = WornWeapon();
    // An empty hand leaves the row null, which the next test turns down together with a weapon
    // whose row is null.
    const ItemDBClass* row = weapon ? ItemManager::Instance().ItemDB.GetItemByID(weapon->nItemID) : nullptr;
    if (row && std::ranges::count(row->UniquePropertyList, eItemUniquePropertyType_ComboMeteo) > 0)
        DropMeteor(*heroObjectPool->Meteo, DrawTarget(PossibleTarget), 0);
}

void Hero_Main::DropMeteor(Pool& pool, const Ref<Entity>& target, float extraDamageRatio) {
    // Without a target the meteor comes down 3 units in front of the hero.
    const Vec3 aim = target ? target->Position() : Position() + GetEntity().Forward() * 3.0f;
    const Vec3 from = Position() + Vec3{Random::Range(-5.0f, 5.0f), 13, Random::Range(-5.0f, 5.0f)};
    // The course is fixed at launch from where the target stands now. Normalizing keeps the speed
    // at 20 however far to the side the start was drawn.
    const Ref<Entity> meteor = Launch(pool, from, kNoRotation, Normalized(aim - from) * kMeteorSpeed);
    if (!meteor) return;
    HeroWeaponInfo& record = OwnRecord(*meteor->Find("MeteorExplosion"));
    // The caller's bonus is added, not multiplied: a ratio of 0.2 with 0.15 extra gives 0.35.
    // Meteors from the weapon option pass 0 but still gain from the Meteo sub-skill.
    record.fAddDmgRatio = SubSkillRatio(skillType_Meteo, 1) + extraDamageRatio;
    record.fHitRecoveryHP = WearsSet(eItemSetType_SET06, 4) ? 0.01f : 0;
}

}  // namespace ember
