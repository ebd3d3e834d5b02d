#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "allies/follower.h"
#include "allies/merc_grade.h"
#include "platform/core/color.h"
#include "platform/scene/template.h"

namespace ember {

class EnemyHealthBar;
class EnemyWeaponInfo;
class ItemBase;
class Renderer;
class Texture;
enum class Shader;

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

// A hired mercenary in the world. One routine runs the current state, and ends by starting that of the next.
// Its item, shared with the record, holds what lasts: the parties it is in, and whether it has fallen and for how many
// seconds more (see ItemBase::IsFallen).
class FriendBase : public Follower {
public:
    enum class eFriendState {
        State_Idle,
        State_Patrol,
        State_Chase,
        State_Follow,
        State_Attack,
        State_Hit,
        State_Die,
        State_Cure
    };
    using MercGrade = ember::MercGrade;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void SetItem(const std::shared_ptr<ItemBase>& item);
    void SetGrade();
    void SetAtackSpeed();
    void SetPosition(int position) { nPosition = position; }
    int GetPostion() const { return nPosition; }
    // At a level's end; Warp sets it going again.
    virtual void Stop();
    virtual void Warp(Vec3 position);
    void Cure();
    void ApplyDamage(EnemyWeaponInfo& hit);
    void HealthBarUpdate();
    void TranslateHealthBar();
    void Pause();
    void UnPause();

    // friend_base_states.cpp
    void NextState();
    Ref<Entity> GetRandomTarget() const;
    bool CanAttack(const Entity& target) const;

    // friend_base_looks.cpp
    void StartBersekShader(float speedFactor);
    void EndBersekShader();

    FriendStat stat;
    std::shared_ptr<ItemBase> Item;
    MercGrade grade = MercGrade::F;
    eFriendState state = eFriendState::State_Idle;
    int nPosition = 0;  // formation slot around the hero
    int nNumAttack = 1;
    float currentHP = 0;
    float fAttackSpeed = 1;
    float fAggroRatio = 1;
    bool bPause = false;
    bool bBersekShader = false;
    Template HealthBarPrefab;
    Ref<EnemyHealthBar> HealthBar;
    Vec3 HealthBarOffset{};
    float HealthBarSize = 1.1f;
    std::shared_ptr<Texture> FrozenTexture;
    Color flashColor{1, 0.35f, 0, 1};

protected:
    // Fallen, or not yet back on its feet.
    bool IsDown() const { return state == eFriendState::State_Die || state == eFriendState::State_Cure; }
    void FinishAttack();
    // Stops, faces the target and plays that attack.
    void Strike(int code);
    // Switches off whatever could still hurt.
    virtual void Disarm() {}

    virtual void Begin_Attack();
    virtual Routine Process_Attack();
    virtual void End_Attack() {}

private:
    Routine State_Idle();
    Routine State_Chase();
    Routine State_Follow();
    Routine State_Attack();
    Routine State_Die();
    Routine State_Cure();
    Routine State_Hit();
    Routine Process_Idle();
    Routine Process_Cure();
    void Process_Chase();
    void Process_Follow();
    void Begin_Die();
    Routine WhileIn(eFriendState held);
    Routine DecideWhileIn(eFriendState held, void (FriendBase::*decide)());

    void Regenerate();
    void SetHP(float value);
    void RememberLooks();
    void RestoreShaders();
    void Thaw();
    Routine ApplyFlash();
    Routine Frost();

    Ref<Entity> RevealEffect;
    Shader rimShader{}, flashShader{};
    std::vector<Ref<Renderer>> renderers;
    std::map<std::string, Shader> orgShaders;
    std::map<std::string, std::shared_ptr<Texture>> orgTextures;
    float fbAS = 1;  // The attack speed from before the berserk.
};

}  // namespace ember
