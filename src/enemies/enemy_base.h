#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy_stat.h"
#include "items/item_kinds.h"
#include "items/treasure_class.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class Animator;
class EnemyHealthBar;
class EnemySkillBase;
class HeroWeaponInfo;
class NavAgent;
class NavObstacle;
class Renderer;
class Body;
class Waypoint;
enum class Shader;

enum class CrushEffectType { CrusType_None, CrusType_Blood, CrusType_Dust, CrusType_Ice, CrusType_Stone };

// What every monster and boss is. Each state is run by a routine of its own; other code changes the state by writing
// `state`, which the running routine notices when it next resumes. Every range is a squared distance.
// Each group of operations below names the file that holds it.
class EnemyBase : public Component {
public:
    enum class eEnemyState {
        State_NONE,  // dormant
        State_Init,
        State_Idle,
        State_Patrol,
        State_Chase,
        State_Attack,
        State_Rest,
        State_preHit,
        State_Hit,
        State_Die,
        State_Stun,
        State_SpecialAttack01,
        State_SpecialAttack02,
        State_SpecialAttack03,
        State_SpecialAttack04,
        State_SpecialAttack05,
        State_RangeAttack,
        State_HitNHit,  // a hit reaction that interrupts another
    };
    using enum eEnemyState;

    enum class ePhaseState { PhaseState_00, PhaseState_01, PhaseState_02, PhaseState_03, PhaseState_CRAZY };
    using enum ePhaseState;

    // The values of the animator's integer "state". Variants follow their code: 20, 21 and so on.
    enum AnimationCode {
        kIdleCode = 0,
        kRunCode = 10,
        kAttackCode = 20,
        kSkillAttackCode = 30,
        kRangeAttackCode = 40,
        kSpecial01Code = 50,
        kSpecial02Code = 60,
        kSpecial03Code = 70,
        kSpecial04Code = 80,
        kSpecial05Code = 90,
        kHitCode = 100,
        kDieCode = 1000,
    };

    struct AggroTable {
        Ref<Entity> Attacker;
        float fAggro = 0;  // the damage it has dealt; -1 once it has died
        bool bDie = false;
    };

    bool IsDead() const { return state == State_Die; }
    float HPRatio() const { return currentHP.ToFloat() / stat.nMaxHP.ToFloat(); }

    // enemy_base.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitVariable();
    virtual void ChangeStatByLevel(int level);
    void SetSpeed(float factor);
    void SetAtackSpeed(float factor);
    void BillboardHealthBar();

    // enemy_base_states.cpp
    void NextState();
    static std::string_view StateName(eEnemyState value);

    // enemy_base_target.cpp
    bool CanAttak() const;
    void LookAtTarget();
    void SetTargetByAggro();
    void ApplyAggro(const HeroWeaponInfo& hit);
    void AttackerDie(Entity& attacker);
    // An ally that fell to someone else, or left: its row goes, and a monster that sought it seeks another.
    void ForgetAttacker(const Entity& attacker);
    // Every monster of the level but the one that felled the ally, which keeps its row as the ally's killer.
    static void ForgetEverywhere(const Entity& attacker, const EnemyBase* felledBy);

    // enemy_base_damage.cpp
    void OnTriggerEnter(Collider& other) override;
    virtual void SetDamage(HeroWeaponInfo& hit);

    // enemy_base_debuffs.cpp
    void SetDebuff(const HeroWeaponInfo& hit);
    Routine Debuf_Slow(float factor, float seconds);
    Routine ApplyRagdoll(Vec3 force);

    // enemy_base_look.cpp
    void SetOrgShaers();
    void SetRimLight(Shader shader, Color color, float power);
    Routine ApplyFlash();
    Routine RimSlowOff();
    Routine DarkenCorpse();

    // enemy_base_death.cpp
    void ApplyCrushEffect();
    Routine DropItem();
    Routine DropFortune(ItemPtr fortune);

    // enemy_base_champion.cpp. The conversions belong between creation and start.
    void ChangeChampionMonster(const Template& JuniorPrefab, Ref<Waypoint> way, int nNumJunior);
    void ChangeJuniorMonster(bool bRimLight);
    void CreateJuniors(const Template& JuniorPrefab, int nNumJunior);
    void CreateSkills(bool bPassive);
    Routine ChampSkillProcess();

    // Tuning, which the kind's template sets. Every range is a squared distance.
    float fFindRange = 150;
    float fChaseMinTime = 0;  // a chase leg: how long it runs before it aims anew
    float fChaseMaxTime = 1;
    float fAttackMinRange = 6;
    float fAttackMaxRange = 9;
    float fAttackDelay = 0.1f;  // the longest hesitation before an attack
    bool bRangeAttack = false;
    float fRangeAttackMinRange = 50;
    float fRangeAttackMaxRange = 100;
    float fMinRetryRangeAttackSec = 3;
    float fMaxRetryRangeAttackSec = 6;
    float fRangeAttackProb = 0.5f;
    float fRangeAttackDelay = 0.1f;
    int NumAnimation_Idle = 1;
    int NumAnimation_Attack = 1;
    int NumAnimation_Hit = 1;
    int NumAnimation_Die = 1;
    int NumAnimation_Skill = 0;
    float ProbabilitySkill = 0.2f;  // that a melee attack plays a skill animation
    float fDissolveWaitTime = 0;
    CrushEffectType crushType = CrushEffectType::CrusType_None;
    Template HealthBarPrefab;
    Vec3 HealthBarOffset{0};
    float HealthBarSize = 1.1f;
    Ref<Entity> HitPostion;
    Ref<Entity> StatusPostion;

    // Its parts, found at creation.
    Ref<Animator> AnimatorControl;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;  // on while it stands and fights, so that others walk around it
    Ref<Body> rg;
    Ref<Collider> collider;
    Ref<Entity> shadow;
    Ref<EnemyHealthBar> HealthBar;
    std::vector<Ref<Renderer>> renderers;  // those that flash, chill and glow

    // What it is.
    EnemyStat stat;
    Decimal currentHP;
    TreasureClass TC;
    int nNumTCPick = 1;     // loot rolls at death
    bool isSummon = false;  // its death pays nothing
    int wave_phase = 0;
    bool useRimShader = false;
    bool useChampSkill = false;
    std::vector<Ref<EnemySkillBase>> Skills;
    std::vector<Ref<Entity>> juniorList;

    // What it is doing.
    eEnemyState state = State_NONE;
    ePhaseState phaseState = PhaseState_00;
    std::vector<AggroTable> aggroTable;
    Ref<Entity> Target;
    bool bCombating = false;     // it is in the hero's list of enemies in combat
    bool bTargeting = false;     // it is the hero's target
    float fStruckByHeroAt = -1;  // when a blow or shot of the hero's own last reached it, in scaled seconds
    bool Invincible = false;
    bool isDebuf_Slow = false;
    bool isFlashing = false;

protected:
    float flashShare = 1;  // of a hit flash's full strength that its body shows

    // enemy_base.cpp. Both accept a missing hit area. A late clip event never arms a corpse.
    void Arm(const Ref<Entity>& hitArea) const;
    static void Disarm(const Ref<Entity>& hitArea);

    // enemy_base_states.cpp. The start routine is named apart from its state, State_Init.
    virtual Routine Process_Init();
    virtual void Begin_Attack();
    virtual Routine Process_Attack();
    virtual void Begin_RangeAttack();
    virtual Routine Process_RangeAttack();
    virtual void Begin_SpecialAttack01() { BeginSpecialAttack(kSpecial01Code); }
    virtual void Begin_SpecialAttack02() { BeginSpecialAttack(kSpecial02Code); }
    virtual void Begin_SpecialAttack03() { BeginSpecialAttack(kSpecial03Code); }
    virtual void Begin_SpecialAttack04() { BeginSpecialAttack(kSpecial04Code); }
    virtual void Begin_SpecialAttack05() { BeginSpecialAttack(kSpecial05Code); }
    virtual Routine Process_SpecialAttack01() { return PlayOutAttack(State_SpecialAttack01); }
    virtual Routine Process_SpecialAttack02() { return PlayOutAttack(State_SpecialAttack02); }
    virtual Routine Process_SpecialAttack03() { return PlayOutAttack(State_SpecialAttack03); }
    virtual Routine Process_SpecialAttack04() { return PlayOutAttack(State_SpecialAttack04); }
    virtual Routine Process_SpecialAttack05() { return PlayOutAttack(State_SpecialAttack05); }
    virtual void End_SpecialAttack01() { EndSpecialAttack(); }
    virtual void Begin_Hit();
    virtual void Begin_HitNHit();
    virtual void Begin_Stun();
    // Writes `state`, unless the enemy has died.
    void ChangeState(eEnemyState next);
    // Plays one of the variants that follow `code`, and returns the code played.
    int Animate(int code, int variants = 1);
    // Turns to the target and plays a melee attack, whose code it returns.
    int StartSwing(int plainVariants);
    // Idle again once the attack clip has got that far.
    Routine PlayOutAttack(eEnemyState attack, float clipFraction = 1);
    bool AttackClipEnded() const;
    enum class Footing { Unchanged, Free, Standing, Walking };
    void SetFooting(Footing footing);

    // enemy_base_thinking.cpp
    virtual void Begin_Idle();
    virtual Routine Process_Idle();
    virtual void Begin_Chase();
    virtual void Process_Chase();
    virtual Routine Process_Rest();
    // Counts the leg's time; true when it is over.
    bool RunChaseLeg();
    void StartChaseLeg();
    void BreakOffChase(eEnemyState next);
    // Near enough to strike, with nothing in the way.
    bool InRange(float sqrDistance) const { return sqrDistance < fAttackRange && CanAttak(); }

    // enemy_base_target.cpp. Both choose a target if there is none.
    Vec3 TargetPosition();
    float SqrDistanceToTarget();
    void JoinCombat();
    void LeaveCombat();

    // enemy_base_death.cpp
    virtual void Begin_Die();
    virtual Routine Process_Die();
    virtual void Disable_Coll() {}
    // Lets the corpse fall, pushed away from the hero.
    void ThrowCorpse(float minForce, float maxForce);
    void StartDrop(Routine drop);
    bool IsDropping() const;

    // enemy_base_champion.cpp: the better loot of champions, unique monsters and bosses.
    void EnrichLoot();

    float fInitAgentSpeed = 0;
    float fAttackRange = 0;
    float fChaseDeltaTime = 0;
    bool bLookAtAttacking = false;           // keeps turning to the target during a special attack
    std::vector<eEnemyState> aimedSpecials;  // the special attacks that set it as they begin

private:
    struct StateSteps;
    static const StateSteps& StepsOf(eEnemyState value);
    Routine RunState(eEnemyState running);
    Routine Process_preHit();
    void BeginSpecialAttack(int code);
    void EndSpecialAttack() { bLookAtAttacking = false; }
    void Process_Hit();
    void End_Hit();
    void Process_Stun();
    void End_Stun();

    void Begin_NONE();
    Routine Process_NONE();
    void End_NONE();
    void Begin_Patrol();
    Routine Process_Patrol();
    void Begin_Rest();
    void StartRest();
    void DrawRanges();
    bool CanShoot(float sqrDistance) const;

    void CreateHealthBar();
    bool TakesHeavyGunBullet(Entity& bullet);
    bool IsImmune() const;
    void CalcDamage(HeroWeaponInfo& hit) const;
    void ShowDamage(const HeroWeaponInfo& hit);
    void ReactTo(HeroWeaponInfo& hit);
    void Die();

    void ApplySlow(const HeroWeaponInfo& hit);
    void KnockBack(float force);
    void PullTo(Vec3 centre, float force);
    void LoosenBody();
    void SettleBody();

    void SetShader(Shader shader);
    void RestoreShaders();
    void ShowFlash(Color color, float strength);

    float fFindTime = 0.5f;  // until the next look around
    // Since the last attack began. One that has never struck did so long ago: counted from 0, it would chase for its
    // first second awake from anywhere within its waking range, twice its find range, even from the next room.
    float fThinkTime = 99999;
    float fChaseTime = 0;
    float fRangeAttackRange = 0;
    float fRetryRangeAttackSec = 0;
    float fRetryAccumTime = 0;
    float fRestTime = 2;
    float fRestAccumTime = 0;
    Vec3 patrolPostion{0};
    float fBeginPatrolAccumTime = 3;
    float fPatrolAccumTime = 0;

    Ref<HeroWeaponInfo> heroWeaponInfo;  // the last hit received
    std::uint32_t nHeavyGun_Index = 0;   // the last heavy-gun volley that hit
    float fStunTime = 0;
    float fAccumTime_Stun = 0;
    Ref<Entity> StunEffect;
    float fSlowAccumTime = 0;
    float fAccumTimeRagdoll = 0;
    bool pulled = false;  // by a magnet, until its hit reaction ends
    int nRagdollLayer = 0;
    int nEnemyLayer = 0;

    Shader flashShader{};
    int flashSerial = 0;       // the flash that owns the look; an older one leaves it alone
    float flashBegan = -1e9f;  // scaled seconds
    float flashStrength = 0;   // of the flash showing
    Shader ColdShader{};
    std::map<std::string, Shader> orgShaders;  // by material name
    bool bRimSlowOff = false;

    bool bChampSkillProcess = false;
    std::vector<RoutineHandle> drops;
};

}  // namespace ember
