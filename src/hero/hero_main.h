/*
 * Declares the playable hero, which holds the sword, gun and wand classes in a single object.
 * Input comes in through the OnDown and OnUp overrides, which record the held button and may
 * request a state. Animation events then call the handlers that switch colliders, shoot or cast.
 * The fields of all three classes exist at once, and the class of the worn weapon decides which
 * states fill the slots.
 */
#pragma once

#include <string>
#include <vector>

#include "hero/glide.h"
#include "hero/hero.h"

namespace ember {

// Used here only through references and Ref handles, so a source that looks inside them includes
// the full type itself.
class MagicianObjectPool;
class Pool;
class SoundSource;
class SphereCollider;

// The one concrete hero: its 25 states, its body and weapons, and what its animation events set off.
class Hero_Main : public Hero {
public:
    Glide glide;

    // hero_main.cpp
    void InitState() override;
    // InitState has to run first, because SetIdle takes its pointer from the idle state made
    // there.
    void Init() override { SetIdle(); }
    void SetIdle() override;
    void Revival() override;
    void RevivalImmediate() override;
    void Die() override;
    void TimeFail() override;
    void ResetData() override;
    bool OnDown_NormalAttack() override;
    // The base class is asked first, and a refusal stops the expression there: the button is then
    // neither marked as held nor does it start the skill.
    bool OnDown_Skill01() override { return Hero::OnDown_Skill01() && StartSkill(1); }
    bool OnDown_Skill02() override { return Hero::OnDown_Skill02() && StartSkill(2); }
    bool OnDown_Skill03() override { return Hero::OnDown_Skill03() && StartSkill(3); }
    bool OnDown_Skill04() override { return Hero::OnDown_Skill04() && StartSkill(4); }
    bool OnDown_Skill05() override { return Hero::OnDown_Skill05() && StartSkill(5); }
    // A release clears only the held flag; it does not itself end the action that the press began.
    void OnUp_NormalAttack() override { bPressed_NormalAttack = false; }
    void OnUp_Skill01() override { bPressed_Skill01 = false; }
    void OnUp_Skill02() override { bPressed_Skill02 = false; }
    void OnUp_Skill03() override { bPressed_Skill03 = false; }
    void OnUp_Skill04() override { bPressed_Skill04 = false; }
    void OnUp_Skill05() override { bPressed_Skill05 = false; }
    // In percentage points.
    void SetAttackSpeed(float fAddSpeed);
    // Adding 0 keeps the bonus as it is but works out the animator's speed again, as is needed
    // after the weapon or the stats change.
    void RefreshAttackSpeed() override { SetAttackSpeed(0); }
    void NansaUP();

    // hero_main_gear.cpp
    void LoadEquipWeaponNShield() override;
    // The path "basic" stands for the plain body that matches the record's sex.
    void ChangeDress(const std::string& path) override;
    // The path "none" takes the wing off and puts on no other.
    void ChangeWing(const std::string& path) override;

    // hero_main_events.cpp
    void AddEventAnimationClip() override;

    // hero_main_colliders.cpp
    void DisableAllWeaponColl() override;
    // nCombo counts from 1. The one-handed swings have effects for 1 to 4 and the two-handed ones
    // for 1 to 3; another number still switches the collider but brings no slash, push or sound.
    void Enable_Coll_NormalAttack(int nCombo);
    void Disable_Coll_NormalAttack(int nCombo);
    void Enable_Coll_NormalAttack_2Hand(int nCombo);
    void Disable_Coll_NormalAttack_2Hand(int nCombo);
    void Enable_Coll_Magnet();
    void Disable_Coll_Magnet();
    void Enable_Coll_Charging();
    void Disable_Coll_Charging();
    void Enable_Coll_Skill01() override;
    void Disable_Coll_Skill01() override;
    void Enable_Coll_Skill02() override;
    void Disable_Coll_Skill02() override;
    void Enable_CollSliding();
    void Disable_CollSliding();
    void Enable_CollWindmill();
    void Disable_CollWindmill();
    void EndNansa();
    // Plays the effect only; the height comes from the clip.
    void Jump();
    // Pushes along the hero's heading. A negative force drives it backwards, as the recoil of -30
    // in HeavyGunJumpShot does.
    void AddForce(float fForce);
    void AddOnlyForce(float fForce) { AddForce(fForce); }

    // hero_main_guns.cpp
    // Four pieces of the fifth set: the guns fire their special, piercing bullets.
    static bool HasPiercingRounds();
    void LeftShot(int nCombo);
    void RightShot(int nCombo);
    void LeftShot_Special(int nCombo);
    void RightShot_Special(int nCombo);
    // nCombo 3 fires five bullets, any other number three.
    void HeavyGunShot(int nCombo);
    void HeavyGunShot_Special(int nCombo);
    void LeftDiagonalShot();
    void RightDiagonalShot();
    void FinishShot();
    // nFinish 1 marks the last shot, which may also set the ground on fire.
    void HeavyGunJumpShot(int nFinish);
    // Faces a random target of the flying attack and returns it, or none.
    Ref<Entity> Targeting();
    void NansaShot();
    void HevygunNansa();
    void RotateNansa();

    // hero_main_spells.cpp
    void FireBall(int nCombo);
    void FrostBall(int nCombo);
    void FrostShot();
    void FireBird();
    void IceBird();
    void Orb_Fire();
    void Orb_Ice();
    void UniqueMeteoOption();
    // Falls on the target, or ahead of the hero when there is none.
    void DropMeteor(Pool& pool, const Ref<Entity>& target, float extraDamageRatio);

    // hero_main_turrets.cpp
    void Turret();
    void SpecialTurret();
    void Hydra();
    void SpecialHydra();

    // Paladin.
    Ref<SoundSource> WeaponSound;
    // DisableAllWeaponColl switches these five off without testing them, so each has to be
    // assigned. The charging, sliding and windmill colliders have Disable methods of their own.
    Ref<Entity> coll_Whirlwind, coll_JumpAttack, Coll_NormalAttack, Coll_NormalAttack_2Hand, Coll_Magnet;
    Ref<Entity> Coll_Charging, Coll_SpecialCharging;
    Ref<Entity> comboEffect01, comboEffect02, comboEffect03, comboEffect04;
    Ref<Entity> comboEffect11, comboEffect12, comboEffect13;
    Ref<Entity> Effect_Charging, Effect_Magnet;
    std::string icon_MeleeNormalAttack, icon_Whirlwind, icon_Fury, icon_Earthquake, icon_OmniSlash, icon_Avoid;

    // Gunner. The muzzles are crossed: `leftGunPosition` is on the gun in the right hand.
    std::vector<Ref<Entity>> JumpAttack_PossibleTarget;
    Ref<Entity> leftGunPosition, rightGunPosition;
    std::vector<Ref<Entity>> Coll_Nansa;
    Ref<Entity> Coll_FinishShot, Coll_Sliding, Coll_Windmil;
    // FillSlots sets its radius, which is 7 for the sword and the reach of the shots for guns and
    // wands.
    Ref<SphereCollider> Coll_Target;
    Ref<Entity> Effect_Jump, Effect_SpecialNansa;
    std::string icon_Gunner_NormalAttack, icon_Sentry, icon_JumpAttack, icon_Nansa, icon_Grenade, icon_Sliding;
    // Raised for five seconds by NansaUP and lowered early by ResetData.
    bool upgradeNansa = false;
    std::vector<Ref<Entity>> TurretList;  // oldest first

    // Magician.
    Ref<MagicianObjectPool> heroObjectPool;
    Ref<Entity> MagicDummy;
    std::string icon_Magician_NormalAttack, icon_Orb, icon_FireBird, icon_Hydra, icon_Meteo, icon_Teleport;
    Ref<Entity> TeleportEffects;
    std::vector<Ref<Entity>> listMeshObject;  // what the teleport hides
    std::vector<Ref<Entity>> HydraList;       // oldest first
    // In percentage points and not below 0, which SetAttackSpeed sees to. It is added to the
    // attack speed in the stats.
    float fAddAttackSpeed = 0;
    Vec3 FireBirdScale{1};

protected:
    void OnDestroy() override;

private:
    void BindEventHandlers();
    bool IsFree() const;
    bool StartSkill(int slot);
    // Slots and sight radius change together; a class other than the three weapon classes leaves
    // both as they were.
    void FillSlots(eWeaponType heroClass);
    Routine _NansaUP();
    void Swing(Entity& slash, float push);

    // Returns null when the pool hands out nothing, so the caller tests the result before it arms
    // the shot.
    Ref<Entity> Launch(Pool& pool, Vec3 from, Quat turn, Vec3 velocity);
    // Forward, tilted to the height of the locked target when the hero faces it.
    Vec3 AimAhead() const;
    // The carrier must have a HeroWeaponInfo, which is returned with the hero written in as the
    // attacker.
    HeroWeaponInfo& OwnRecord(Entity& carrier);
    void PistolShot(Entity& gun, bool special);
    void Volley(Pool& bullets, int nCombo);
    void DiagonalShot(Entity& gun);
    void ArmAirShot(Entity& missile);
    void BurnGround(bool withExplosion);
    Ref<Entity> Cast(Pool& pool, float speed);
    void CastBird(Pool& pool);
    void CastOrb(Pool& pool);

    Vec3 StandingSpot(Vec3 direction, float distance) const;
    void PlaceTurret(Vec3 direction);
    void PlaceHydra(Vec3 direction, float distance);
    Routine _GenTurret();
    Routine _GenHydra();
};

}  // namespace ember
