#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace ember {

// The registry of the shared pools. The first one outlives its scene; a later one destroys itself.
class ObjectPool : public Component {
public:
    static Ref<ObjectPool> Instance();

    // Binds the three pools on the game scene's world canvas.
    void SetObjectsInGame();
    // Returns every object of every pool, hit effects included.
    void AllDisablePoolObject();

    // On the world canvas.
    Ref<Pool> CombatTextPool, AnimTextPool, ItemNameToolTip;
    // Drops.
    Ref<Pool> DropItem_Coin01, DropItem_Armor, DropItem_Gem, DropItem_Ruby, DungeonPortal;
    // The allies' shots.
    Ref<Pool> ArrowNormal, ArrowSummon, Bullet05, SkeletonBolt, Friend_Mage_Orb, Friend_Mage_Shot, Friend_Wizard_Shot,
        Friend_Wizard_SmallMeteo, Friend_Hunter_Arrow, Friend_Bullet, Friend_Rocket, Friend_Bomb, Friend_Muzzle;
    // The hero's shots.
    Ref<Pool> Effect_Muzzle01, Effect_Muzzle02, Effect_Muzzle03, Effect_Nansa, Bullet01, Bullet02, Bullet03, Bullet04,
        Bullet_HeavyGun, Bullet_HeavyGunSpecial, Grenade, HydraBall, FrostHydraBall, CannonNansa, Turret,
        FlyingAttackSpecial;
    // Champion skills and ground signs.
    Ref<Pool> ES_GroundFire, ES_ElectroBall, ES_ElectroBeam, ES_Frost, ES_FireShield, Sign_Magic, Sign_Scope,
        Aura_AttackUP, Aura_HealthUP, Aura_SpeedUP;
    // Death splats.
    Ref<Pool> Splat_Blood, Splat_Dust, Splat_Ice;
    // The shots of bosses and monsters.
    Ref<Pool> Lich_Magic, Demon_Meteo, Demon_IceMeteo, Demon_FireBall, Demon_Punch, Demon_JumpAttack, Demon_Summon,
        Brave_Arrow, GoblinWizardShot, RedBatShot, Puple_Fireball, RocketMissileFire, DevilHorse, Bullet_Enemy01,
        Enemy_Rocket, Enemy_Bomb;

protected:
    void OnCreate() override;
};

}  // namespace ember
