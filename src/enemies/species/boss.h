#pragma once

#include <array>
#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/relic_drop.h"

namespace ember {

class Pool;

// What the seven dungeon keepers share: great strength and loot, a fight in three phases that follow its HP, and a
// death that drops relics and opens the way out. A boss never sleeps, patrols or gives up a chase.
class Boss : public EnemyBase {
public:
    // The faces of a die, all equally likely.
    using Faces = std::vector<eEnemyState>;
    static constexpr eEnemyState kPass = State_NONE;
    static constexpr eEnemyState kStrike = State_Attack;
    static constexpr eEnemyState kSpecial1 = State_SpecialAttack01;
    static constexpr eEnemyState kSpecial2 = State_SpecialAttack02;
    static constexpr eEnemyState kSpecial3 = State_SpecialAttack03;
    static constexpr eEnemyState kSpecial4 = State_SpecialAttack04;

    struct TimedDie {
        float seconds = 0;  // between two throws
        Faces faces;
        bool operator==(const TimedDie&) const = default;
    };

    // How it fights in one phase. Each kind's are the "tactics" of its row in assets/enemies/kinds.json.
    struct Tactics {
        TimedDie whileIdle;
        Faces inRange{kStrike};
        float longestChaseDelay = 0;
        TimedDie whileChasing;
        bool operator==(const Tactics&) const = default;
    };
    using Plan = std::array<Tactics, 3>;  // for PhaseState_01 to PhaseState_03

    void OnCreate() override;
    void ChangeStatByLevel(int level) override;
    void SetDamage(HeroWeaponInfo& hit) override;

    void Enable_Coll_NormalAttack() { Arm(Coll_Weapon); }
    void Disable_Coll_NormalAttack() { Disarm(Coll_Weapon); }

    Template ExitPortal;
    Plan plan;  // how it fights in each phase

protected:
    // It keeps turning to its target through the special attacks `aimed`.
    explicit Boss(GuardedRelic relic, std::vector<eEnemyState> aimed = {});

    // boss.cpp
    Routine Process_Init() override;
    void Begin_Die() override;
    void Disable_Coll() override { Disable_Coll_NormalAttack(); }
    // Its own part of dying, between the common steps and the relic drop.
    virtual void Fall() = 0;
    // Names a clip event that switches a sound object on.
    void HandleWithSound(std::string_view event, const Ref<Entity>& soundField);
    void SetRageSpeed(float clipFactor, float agentSpeed);
    void GlowWithRage();
    // At the target's chest.
    void Hurl(const Ref<Pool>& pool, const Entity& hand);
    // Six meteors, each on the spot where the hero then stands.
    Routine RainMeteors(Ref<Pool> meteors, bool frost);

    // boss_fight.cpp
    Routine Process_Idle() override;
    void Begin_Chase() override;
    void Process_Chase() override;
    Routine Process_Attack() override;
    // Comes before every other choice of an idle pass or a chase step (`during` says which). True when it has chosen a
    // state.
    virtual bool Interrupt(eEnemyState /*during*/) { return false; }
    // True once, in the last phase.
    bool StartsRaging();
    // The same, and it then enters that state.
    bool RagesWith(eEnemyState outburst);

    Ref<Entity> Coll_Weapon;
    float fSkillAccumTime = 0;  // towards the next special attack
    bool bRage = false;

private:
    Routine _DropRelic();
    Routine SpwanExitPortal();

    const Tactics& CurrentTactics() const;
    Routine Approach(float sqrDistance);
    Routine Decide(float sqrDistance);
    eEnemyState Throw(const TimedDie& die);

    GuardedRelic relic;
};

inline constexpr GuardedRelic kPowerRelic{eItemRelicPropertyType_AttacPower, 16000};
inline constexpr GuardedRelic kExperienceRelic{eItemRelicPropertyType_XP, 16002};
inline constexpr GuardedRelic kMercenaryRelic{eItemRelicPropertyType_AttackFriend, 16004};
inline constexpr GuardedRelic kSkillRelic{eItemRelicPropertyType_SkillDmg, 16005};

}  // namespace ember
