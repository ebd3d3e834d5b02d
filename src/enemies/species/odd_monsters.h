#pragma once

#include "enemies/species/monster.h"

namespace ember {

class Fragmenet;

// Curls up now and then, and does not flinch while it is curled.
class Enemy_TreeScorpion final : public Monster<EnemyBase> {
public:
    Enemy_TreeScorpion();
    // An event of one of its idle clips.
    void Defense() { ChangeState(State_SpecialAttack01); }

    float fMinDefenseTime = 1.2f;
    float fMaxDefenseTime = 2.2f;
    float fIncreaseDefense = 2;
    Ref<Entity> effect_Guard;  // shown while the stance lasts

private:
    void Begin_SpecialAttack01() override;
    Routine Process_SpecialAttack01() override;
    void End_SpecialAttack01() override;
    void Begin_Die() override;

    float fDefenseTime = 0;
    float fOrgDefense = 0;
    float fAccumDefenseTime = 0;
};

// Bursts into debris and leaves no body.
class Enemy_Vulcan final : public Monster<EnemyBase> {
public:
    Enemy_Vulcan() : Monster({"Golem_Attack", "Golem_Hit", "Golem_Hit", ""}, {}) {}

    Ref<Fragmenet> frag;

private:
    void Begin_Die() override;
};

}  // namespace ember
