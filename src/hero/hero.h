#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/hero_state.h"
#include "items/item_kinds.h"
#include "platform/animation/animator.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ember {

class DroneBase;
class DropItemDisable;
class EnemyBase;
class EnemyWeaponInfo;
class HeroHealthBar;
class HeroWeaponInfo;
class ItemBase;
class Renderer;
class Body;
class SummonBase;
class Texture;
enum class Shader;
struct Material;

// The player's avatar: the host of the state machine, the buttons, the cooldowns and the damage formulas. HP, MP and
// the combat numbers live in the player record. Hero_Main supplies the states and the body.
class Hero : public Component {
public:
    static constexpr int kSkillSlots = 5;
    // The porter's point of the formation (GetAroundPoint).
    static constexpr int kPorterPoint = -1;

    // None outside the game scene.
    static Ref<Hero> Instance();

    virtual void SetIdle() {}
    virtual void Revival() {}
    virtual void RevivalImmediate() {}
    virtual void Init() {}
    virtual void LoadEquipWeaponNShield();
    virtual void ResetData();
    virtual void DisableAllWeaponColl() {}
    virtual void ChangeDress(const std::string& /*path*/) {}
    virtual void ChangeWing(const std::string& /*path*/) {}
    virtual void InitState() {}
    virtual void AddEventAnimationClip() {}
    virtual void Enable_Coll_Skill01() {}
    virtual void Disable_Coll_Skill01() {}
    virtual void Enable_Coll_Skill02() {}
    virtual void Disable_Coll_Skill02() {}
    // Here a press only checks whether its action may start, and tells the player why not.
    virtual void OnUp_NormalAttack() {}
    virtual bool OnDown_NormalAttack();
    virtual void OnUp_Skill01() {}
    virtual bool OnDown_Skill01() { return MayStartSkill(1); }
    virtual void OnUp_Skill02() {}
    virtual bool OnDown_Skill02() { return MayStartSkill(2); }
    virtual void OnUp_Skill03() {}
    virtual bool OnDown_Skill03() { return MayStartSkill(3); }
    virtual void OnUp_Skill04() {}
    virtual bool OnDown_Skill04() { return MayStartSkill(4); }
    virtual void OnUp_Skill05() {}
    virtual bool OnDown_Skill05() { return MayStartSkill(5); }
    virtual void Die() {}
    virtual void TimeFail() {}

    // hero.cpp
    void CreateHero();
    // Asks for a state, which is entered on the next frame. A pending death or time-out is never replaced.
    void RequestState(IHeroState& state);
    // The weapon worn for the current class, or none.
    std::shared_ptr<ItemBase> WornWeapon() const;
    void DetachWeapon();
    // Turns on the spot; a direction with nothing level in it changes nothing.
    void Face(Vec3 direction);
    void SetMoveSpeed(int percentage);
    // Again from the speed that the equipment gives, with the berserk's share while one runs.
    void RestoreMoveSpeed() { SetMoveSpeed(movePercentage); }
    // The attacks' pace from the weapon, the stats and what the running skills add.
    virtual void RefreshAttackSpeed() {}
    void PauseHero();
    void UnPauseHero();
    // Formation points: 0 to 4 beside and behind, 10 to 13 ahead, and kPorterPoint.
    Vec3 GetAroundPoint(int n) const;
    void AddPossibleTarget(Entity& target);
    void DelPossibleTarget(Entity& target);
    void Summons_Omni();
    void UnSummons_Omni();
    void Summon_Drone();
    void SummonSpawn();
    void FootStep();
    void Enable_LeftTrail() {}
    void Disable_LeftTrail() {}
    void Enable_RightTrail() {}
    void Disable_RightTrail() {}

    // hero_buttons.cpp. Slots count from 1.
    IHeroState& SkillSlot(int slot) const;
    bool& SkillPressed(int slot);
    bool PressSkill(int slot);
    void ReleaseSkill(int slot);
    // Presses again the first skill button that is held, unless the attack is: what a held button does each time the
    // hero is free.
    void PressHeldSkill();
    // The attack button is held as an attack. A press that took up an item is spent on it, as a tap; held on past a
    // tap's length, the button attacks as any held attack does, so that loot at the hero's feet never idles a fight.
    bool AttackHeld() const;
    void SetUISkillIcon();
    void AddEventTrigger();
    void UpdateManaCost();
    void LockSkillIcon();
    void SetLootIcon(bool bLootIcon);
    void Show_SkillButtons(bool show);
    void UpdateCoolTime();

    // hero_damage.cpp
    void nCalcAttackDamage(HeroWeaponInfo& record, float defence, bool bMaxHP);
    void nCalcFriendAttackDamage(HeroWeaponInfo& record, float defence, bool bMaxHP);
    void ApplyHitHPAndMANA();
    void ApplyDamage(const EnemyWeaponInfo* record);
    // A set bonus that holds only while the berserker rage lasts.
    bool RagesWithSet(eItemSetType set, int pieces) const;

    // hero_looks.cpp
    // Switches on one of the hero's own effects, from its beginning if it is still playing.
    static void PlayEffect(Entity& effect);
    void InitHitRimShader();
    void ApplyFlash();
    void StartBersekShader();
    void EndBersekShader();
    Routine Frost();
    void unFrost();

    // hero_vitals.cpp
    void RefillVitals();
    // A negative amount spends; never above the maximum.
    void AddMP(float amount);
    void UpdateHPBar();
    void UpdateMPBar();
    void UpdateLevelText();
    void UpdateSex();
    void PlayLevelUpEffect();
    void RecoveryHPMP();
    void UseHealingPostion();
    void UseManaPostion();

    using State = std::unique_ptr<IHeroState>;
    State state_Idle, state_Movement, state_ChangeWeapon, state_Die, state_Revival, state_TimeFail;
    State state_Melee_NormalAttack, state_Whirlwind, state_Earthquake, state_OmniSlash, state_PillarFire, state_Avoid,
        state_Charging;
    State state_Gunner_NormalAttack, state_Nansa, state_Grenade, state_JumpAttack, state_Turret, state_Sliding;
    State state_Magician_NormalAttack, state_FireBird, state_Hydra, state_Meteo, state_Orb, state_Teleport;
    IHeroState* currentState = nullptr;
    IHeroState* NextState = nullptr;
    IHeroState* NormalSlot = nullptr;
    IHeroState* SkillSlot01 = nullptr;
    IHeroState* SkillSlot02 = nullptr;
    IHeroState* SkillSlot03 = nullptr;
    IHeroState* SkillSlot04 = nullptr;
    IHeroState* SkillSlot05 = nullptr;

    bool bPressed_NormalAttack = false;
    bool bPressed_Skill01 = false;
    bool bPressed_Skill02 = false;
    bool bPressed_Skill03 = false;
    bool bPressed_Skill04 = false;
    bool bPressed_Skill05 = false;
    bool bDie = false;
    bool bNonAttacking = false;  // may neither act nor be hurt
    bool bTimeFail = false;
    bool bPause = false;
    bool bFrost = false;
    bool bBersekShader = false;

    // Both name a class by its first weapon type.
    eWeaponType WeaponType = eWeaponType_NONE;
    eWeaponType ReserveWeaponChange = eWeaponType_NONE;
    std::shared_ptr<ItemBase> currentWeapon;

    Ref<Entity> Target;
    std::vector<Ref<Entity>> PossibleTarget;    // inside the targeting sphere, in order of entry
    std::vector<Ref<EnemyBase>> CombatEnemies;  // kept by the enemies
    Ref<DropItemDisable> FocusDropItem;
    std::vector<Ref<SummonBase>> summons_Omni;
    Ref<DroneBase> drone;

    Ref<Animator> AnimatorControl;
    AnimatorState stateInfo;
    Ref<Body> rg;
    Ref<Entity> Dummy_LeftHand, Dummy_RightHand, Dummy_Wing;
    Vec3 pos{0};
    float fMoveSpeed = 1;
    // A running berserk hastens the attacks by this factor and the run; new stats keep both until it ends.
    float fRageHaste = 1;
    bool bRaging = false;
    float fFrostTime = 3;
    float fCoolTime_AccumeTime = 0;  // seconds until the next healing potion
    int nCanNumImmRevival = 0;
    int nCanNumGoldRevival = 0;
    unsigned nIndex_HeavyGun = 0;  // the newest volley; an enemy takes one hit from each
    int nNumHitEagleStrike = 0;

    std::vector<Ref<Renderer>> renderers;
    std::shared_ptr<Texture> FrozenTexture;
    Shader flashShader{};
    Shader rimShader{};
    std::map<std::string, Shader> orgShaders;  // by material name, as is orgTextures
    std::map<std::string, std::shared_ptr<Texture>> orgTextures;
    Color flashColor{1, 0.35f, 0, 1};

    Ref<Entity> CanvasOverlay;
    Ref<HeroHealthBar> HealthBar;
    Ref<ui::Image> NormalIcon;
    Ref<ui::Image> CoolTime_HealingPotion;
    std::string icon_Looting;
    std::string icon_NormalBackup;

protected:
    static constexpr float kPotionSeconds = 4;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool MayStartSkill(int slot);
    bool IsBought(const IHeroState& skill) const;
    static void _HeroStateCoolTime(IHeroState& state);
    static void ShowMessage(const char* key);
    void EaseHP();
    void Freeze(float seconds);
    void EachMaterial(const std::function<void(Material&)>& change);
    void RestoreShaders();
    void Thaw();
    Routine AnimFlash();

    RoutineHandle frostRoutine;
    float flashBegan = -1e9f;  // scaled seconds
    int movePercentage = 0;
    float pickUpPressedAt = -1;  // when the attack button's last press took up an item
};

}  // namespace ember
