#pragma once

#include "platform/scene/component.h"

// What the champion skills put into the world. Each is taken from a pool, started once, and switches itself off.
namespace ember {

class Body;
class EnemyBase;
class Fader;
class ParticleSystem;
class SoundSource;

// Follows its enemy and shows while that is awake. `effectRoot` is scaled to fit the body.
class ESPool_Aura : public Component {
public:
    void StartGroundAura(EnemyBase& enemy);
    void StartHeightAura(EnemyBase& enemy);

    Ref<Entity> effectRoot;

private:
    void Follow(EnemyBase& enemy, Vec3 pos, Vec3 scale);
    void OnLateUpdate() override;

    Ref<EnemyBase> Enemy;
};

// Makes its enemy invincible until both of its parts have faded.
class ESPool_FireShield : public Component {
public:
    void StartSkill(EnemyBase& enemy);

    Ref<Fader> Shield, Glow;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<EnemyBase> Enemy;
    float fHeight = 0;
};

// An effect that hurts whoever is inside `Coll` each time that is switched on.
class HarmfulSkillEffect : public Component {
public:
    Ref<Entity> Coll;

protected:
    void Prime(EnemyBase& caster);
    Routine Pulse(float offSeconds, float onSeconds);
    Routine PulseWhilePlaying(Ref<ParticleSystem> particles);

    float fAccumTime = 0;
};

// Hangs still for a second, then drifts after the hero.
class ESPool_ElectroBall : public HarmfulSkillEffect {
public:
    void StartSkill(EnemyBase& enemy);

    float fDurationTime = 5;
    Ref<ParticleSystem> Particle;
    Ref<Body> rg;

private:
    void OnUpdate() override;
    Routine Crackle();

    bool bStop = false;
};

// Extends, sweeps slowly round its root, and retracts. A wall stops it.
class ESPool_ElectroBeam : public HarmfulSkillEffect {
public:
    void StartSkill(EnemyBase& enemy);

    float fDurationTime = 5;
    float fInitLineSize = 1;
    float fLength = 7;  // metres from the root, at full length
    Ref<Entity> Line;   // stretched along its z, as is `Coll`
    Ref<Entity> Spark;

private:
    void OnUpdate() override;
    Routine Extend();
    Routine Retract();
    void SetLength(float ratio);

    float fLineSizeRatio = 0;
    bool bLineMaxScale = false;
    bool bStop = false;
    float fYRot = 0;
    int nDir = 0;
};

// An ice core that grows over a warning sign, and bursts once.
class ESPool_Frost : public HarmfulSkillEffect {
public:
    void StartSkill(EnemyBase& enemy);

    float fExplosionTime = 3;
    Vec3 InitCoreScale{0.35f};
    Ref<Entity> Core, Explosion;
    Ref<Fader> Decal;

private:
    void OnUpdate() override;
    // The burst's sound plays as it is shown, so a copy taken again must not bring it back shown.
    void OnDisable() override;
    Routine Burst();

    bool bExplosion = false;
};

// A burning mark that warns for a second, and then flames until it has faded.
class ESPool_GroundFire : public HarmfulSkillEffect {
public:
    void StartSkill(EnemyBase& enemy);

    Ref<ParticleSystem> FireParticle;
    Ref<Fader> Decal;
    Ref<SoundSource> IgnitionSound;  // heard as the flames take

private:
    void OnUpdate() override;
    Routine Ignite();
};

}  // namespace ember
