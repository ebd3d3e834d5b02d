#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class EnemyHealthBar;
class EnemyWeaponInfo;
class ItemBase;

struct FriendStat {
    float fDmgUp = 1;
    float fCritProb = 0;   // percent
    float fCritPower = 0;  // percent
    float fAttackSpeed = 0;
    float nDef = 0;
    float nChampSkillDef = 0;
    float fDefDmageDown = 1;  // factor on damage taken
    float fMaxHP = 0;
};

// A hired mercenary in the world.
class FriendBase : public Component {
public:
    enum class eFriendState {
        State_Idle,
        State_Patrol,
        State_Chase,
        State_Follow,
        State_Attack,
        State_Hit,
        State_Die,
        State_Cure,
    };
    enum class MercGrade { F, E, D, C, B, A, S };

    void SetItem(const std::shared_ptr<ItemBase>& item);
    void SetAtackSpeed();
    void SetPosition(int position) { nPosition = position; }
    int GetPostion() const { return nPosition; }

    void Stop();
    void Warp(Vec3 position);
    void Cure();
    void ApplyDamage(EnemyWeaponInfo& hit);
    void HealthBarUpdate();
    void StartBersekShader(float speedFactor);
    void EndBersekShader();

    FriendStat stat;
    std::shared_ptr<ItemBase> Item;  // shared with the player record
    MercGrade grade = MercGrade::F;
    eFriendState state = eFriendState::State_Idle;
    int nPosition = 0;  // formation slot around the hero
    float currentHP = 0;
    bool bBersekShader = false;
    Ref<EnemyHealthBar> HealthBar;
    Vec3 HealthBarOffset{};
    float HealthBarSize = 1.1f;
};

}  // namespace ember
