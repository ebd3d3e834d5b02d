#pragma once

#include "enemies/relic_drop.h"
#include "enemies/species/monster.h"

// The six unique monsters. Their public operations are clip events.
namespace ember {

class ParticleSystem;

// Guards a relic, which it may drop on the deeper floors.
class UniqueMonster : public Monster<EnemyDKBase> {
protected:
    UniqueMonster(Voice voice, GuardedRelic relic, float minPush = 600, float maxPush = 1000);
    void Begin_Die() override;

private:
    Routine _DropRelic();

    GuardedRelic relic;
};

// Lands with a shock wave.
class LeapingUnique : public UniqueMonster {
public:
    void StartJumpAttack();

    Ref<Entity> effect_JumpAttack;  // switches itself off
    Ref<Collider> coll_JumpAttack;

protected:
    LeapingUnique(Voice voice, GuardedRelic relic, float minPush = 600, float maxPush = 1000);
    void Disable_Coll() override;
};

class Enemy_DK_DarkDragon final : public LeapingUnique {
public:
    Enemy_DK_DarkDragon();
    void StartFire();
    // Leaves a running breath to switch its hit area on again.
    void EndFire();
    void WingSound();

    Ref<ParticleSystem> FireParticle;
    Ref<Collider> coll_Fire;
    Ref<Entity> wingSound;

private:
    void Begin_Hit() override;
    void Begin_HitNHit() override;
    void Begin_Stun() override;
    void Disable_Coll() override;
    Routine BreatheFire();
};

class Enemy_DK_DualBlade final : public LeapingUnique {
public:
    Enemy_DK_DualBlade();
    void sound(int nIndex);
    void sound_startWhirl();
    void sound_EndWhiel();

    Ref<Entity> sound_Swing01, sound_Swing02, sound_Swing03, sound_JumpAttack, sound_Whirl;
    Ref<Entity> effect_Whirl;
};

class Enemy_DK_HumanBear final : public LeapingUnique {
public:
    Enemy_DK_HumanBear();

private:
    void Begin_Attack() override;
};

class Enemy_DK_Gargoyle final : public UniqueMonster {
public:
    Enemy_DK_Gargoyle();
};

class Enemy_DK_Mermaid final : public UniqueMonster {
public:
    Enemy_DK_Mermaid();
};

// Hurts all around with a song, and neither flinches nor takes a debuff.
class Enemy_DK_NightSinger final : public UniqueMonster {
public:
    Enemy_DK_NightSinger();
    void ChangeStatByLevel(int level) override;
    void Shot();

    Ref<ParticleSystem> Effect;
    Ref<Entity> AttackSound;

private:
    void Disable_Coll() override;
    Routine Sing();
};

}  // namespace ember
