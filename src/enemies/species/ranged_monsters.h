#pragma once

#include "enemies/species/monster.h"

// The kinds that shoot or throw. Their public operations are clip events.
namespace ember {

class Pool;

// Fires one bolt straight ahead for each "Shot" event.
class Caster : public Monster<EnemyBase> {
public:
    virtual void Shot() = 0;

protected:
    Caster(Voice voice, Corpse corpse);
    void FireAhead(const Ref<Pool>& pool, Vec3 from, Quat rotation, float speed);
};

// A caster that stops dead as it starts to cast, and is idle again once that much of the clip has played.
class RootedCaster : public Caster {
protected:
    RootedCaster(Voice voice, Corpse corpse, float clipFraction = 1)
        : Caster(voice, corpse), clipFraction(clipFraction) {}

private:
    void Begin_Attack() override;
    Routine Process_Attack() override { return PlayOutAttack(State_Attack, clipFraction); }

    float clipFraction;
};

class Enemy_Queen final : public Caster {
public:
    Enemy_Queen() : Caster({"", "Lich_Hit", "Lich_Hit", "Orc_Die"}, {500, 800, std::nullopt, "GSW"}) {}
    void Shot() override;

    Ref<Entity> MagicStartPos;
};

class Enemy_RedBat final : public RootedCaster {
public:
    Enemy_RedBat() : RootedCaster({"", "Orc_Hit", "Orc_Hit", "Bat_Die"}, Thrown(600, 1000)) {}
    void Shot() override;

    Ref<Entity> Dummy;
};

class Enemy_GoblinWizard final : public RootedCaster {
public:
    Enemy_GoblinWizard() : RootedCaster({"", "Lich_Hit", "Lich_Hit", "Orc_Die"}, Thrown(600, 1000)) {}
    void Shot() override;

    Ref<Entity> Dummy;
};

class Enemy_Lich final : public RootedCaster {
public:
    Enemy_Lich() : RootedCaster({"", "Lich_Hit", "Lich_Hit", "Lich_Die"}, {}, 0.8f) {}
    void Shot() override;
};

class Enemy_BraveArcher final : public Monster<EnemyBase> {
public:
    Enemy_BraveArcher();
    void Shot();
    void TripleShot();

    Ref<Entity> ArrowStartPos;

private:
    void Loose(float yaw, float speed);
};

class Enemy_Bomber final : public Monster<EnemyBase> {
public:
    Enemy_Bomber();
    void Bomb();

    Ref<Entity> dummy;
};

// Raises a missile, marks the target's spot, and then lets the missile go the way that it first aimed.
class Enemy_FallenGuardian final : public Monster<EnemyBase> {
public:
    Enemy_FallenGuardian();
    void MagicShot();

    Ref<Entity> dummy;

private:
    Routine LaunchMissile();
};

}  // namespace ember
