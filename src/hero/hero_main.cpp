/*
 * Builds the hero's states and decides which of them may come next. InitState creates the states,
 * looks up the effects among the hero's children, binds the animation events and fills the slots
 * before it sets the first current state. A button press is recorded first and starts an action
 * only from idle or movement, by way of RequestState, while the level flow writes NextState
 * directly. ResetData clears what a run has built up and ends in idle.
 */
#include "hero/hero_main.h"

#include <algorithm>

#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/defeat_states.h"
#include "hero/gunner_states.h"
#include "hero/magician_states.h"
#include "hero/paladin_states.h"
#include "hero/shared_states.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Builds one state for this hero and stores the icon that its button shows. The members that
// receive the result own the states; currentState and NextState only point at them.
template <class State>
Hero::State Make(Hero_Main& hero, const std::string& icon = {}) {
    Hero::State state = std::make_unique<State>(hero);
    state->skillInfo.iconSprite = icon;
    return state;
}

}  // namespace

void Hero_Main::InitState() {
    state_Idle = Make<Hero_State_Idle>(*this);
    state_Movement = Make<Hero_State_Movement>(*this);
    state_ChangeWeapon = Make<Hero_State_ChangeWeapon>(*this);
    state_Die = Make<Hero_State_Die>(*this);
    state_Revival = Make<Hero_State_Revival>(*this);
    state_TimeFail = Make<Hero_State_TimeFail>(*this);

    state_Melee_NormalAttack = Make<Hero_Paladin_State_NormalAttack>(*this, icon_MeleeNormalAttack);
    state_Whirlwind = Make<Hero_Paladin_State_Whirlwind>(*this, icon_Whirlwind);
    state_Earthquake = Make<Hero_Paladin_State_JumpAttack>(*this, icon_Earthquake);
    state_OmniSlash = Make<Hero_Paladin_State_OmniSlash>(*this, icon_OmniSlash);
    state_PillarFire = Make<Hero_Paladin_State_PillarFire>(*this, icon_Fury);
    state_Avoid = Make<Hero_Paladin_State_Avoid>(*this, icon_Avoid);
    state_Charging = Make<Hero_Paladin_State_Charging>(*this);

    state_Gunner_NormalAttack = Make<Hero_Gunner_State_NormalAttack>(*this, icon_Gunner_NormalAttack);
    state_Nansa = Make<Hero_Gunner_State_Nansa>(*this, icon_Nansa);
    state_Grenade = Make<Hero_Gunner_State_Grenade>(*this, icon_Grenade);
    state_JumpAttack = Make<Hero_Gunner_State_JumpAttack>(*this, icon_JumpAttack);
    state_Turret = Make<Hero_Gunner_State_Turret>(*this, icon_Sentry);
    state_Sliding = Make<Hero_Gunner_State_Sliding>(*this, icon_Sliding);

    state_Magician_NormalAttack = Make<Hero_Magician_State_NormalAttack>(*this, icon_Magician_NormalAttack);
    state_Teleport = Make<Hero_Magician_State_Teleport>(*this, icon_Teleport);
    state_FireBird = Make<Hero_Magician_State_FireBird>(*this, icon_FireBird);
    state_Hydra = Make<Hero_Magician_State_Hydra>(*this, icon_Hydra);
    state_Meteo = Make<Hero_Magician_State_Meteo>(*this, icon_Meteo);
    state_Orb = Make<Hero_Magicain_State_Orb>(*this, icon_Orb);

    const Entity& self = GetEntity();
    // The magician's pool hangs below the shared pool's entity, so ObjectPool has to exist before
    // the states are initialised.
    heroObjectPool = ObjectPool::Instance()->GetEntity().Find("MagicianObjectPool")->Get<MagicianObjectPool>();
    MagicDummy = self.Find("MagicDummy");
    Effect_Jump = self.Find("Jump");
    Effect_Magnet = self.Find("Effect_Magnet");
    comboEffect01 = self.Find("swordEffect/Combo1");
    comboEffect02 = self.Find("swordEffect/Combo2");
    comboEffect03 = self.Find("swordEffect/Combo3");
    comboEffect04 = self.Find("swordEffect/Combo4");
    comboEffect11 = self.Find("swordEffect/Combo11");
    comboEffect12 = self.Find("swordEffect/Combo12");
    comboEffect13 = self.Find("swordEffect/Combo13");

    BindEventHandlers();
    FillSlots(eWeaponType_DoubleHand);  // until a weapon is loaded
    // Assigned directly rather than through NextState, so that IsFree has a state to compare with
    // from the start.
    currentState = state_Idle.get();
}

// The pools outlive the scene, and what is still out of them would look for a hero that is gone.
void Hero_Main::OnDestroy() {
    // The pool is null if InitState never ran, and a world that is closing takes the pooled
    // objects with it.
    if (!heroObjectPool || World::Current().IsClosing()) return;
    heroObjectPool->AllDisablePoolObject();
    ObjectPool::Instance()->AllDisablePoolObject();
}

// The level flow has the last word, so these three replace even a pending death or time-out.
void Hero_Main::SetIdle() {
    NextState = state_Idle.get();
}

void Hero_Main::Revival() {
    NextState = state_Revival.get();
}

void Hero_Main::TimeFail() {
    NextState = state_TimeFail.get();
}

void Hero_Main::Die() {
    Gamemanager::Instance()->NextLevelButton->SetActive(false);
    // The flag goes up at once, while the change to the death state is only requested.
    bDie = true;
    RequestState(*state_Die);
}

// Also ends a revival still blinking, whose last steps would otherwise bring a hero who fell again meanwhile back
// onto the layer that monsters and pick-ups feel.
void Hero_Main::RevivalImmediate() {
    StopRoutine(kRevivalRoutine);
    if (const Ref<Entity> model = GetEntity().Find("Model")) model->SetActive(true);
    // The vitals are refilled before bDie is cleared, so the hero is at no moment marked alive
    // with the HP it died with.
    RefillVitals();
    bDie = false;
    SetIdle();
}

void Hero_Main::ResetData() {
    Hero::ResetData();
    fAddAttackSpeed = 0;
    upgradeNansa = false;
    // Adding 0 to the total just cleared changes nothing in it; the call is there to write the
    // animator's speed again without the old bonus.
    SetAttackSpeed(0);
    nCanNumImmRevival = 3;
    nCanNumGoldRevival = 1;
    // The list is emptied before the first hydra is switched off, so whatever a hydra does to
    // HydraList on its way out cannot disturb this loop.
    for (const Ref<Entity>& hydra : std::exchange(HydraList, {})) hydra->SetActive(false);
    TurretList.clear();
    if (heroObjectPool) heroObjectPool->AllDisablePoolObject();
    DisableAllWeaponColl();
    SetIdle();
}

// Attacks and skills may start only from these two states; anything else counts as busy.
bool Hero_Main::IsFree() const {
    return currentState == state_Idle.get() || currentState == state_Movement.get();
}

// A press during another action is not queued, but the button counts as held.
bool Hero_Main::OnDown_NormalAttack() {
    if (!Hero::OnDown_NormalAttack()) return false;
    bPressed_NormalAttack = true;
    if (!IsFree()) return false;
    return AttackOrWalk(*this);
}

// Slots run from 1 to 5. The result is true only when the skill's state was requested; a press at
// a busy moment returns false but leaves the button marked as held.
bool Hero_Main::StartSkill(int slot) {
    SkillPressed(slot) = true;
    if (!IsFree()) return false;
    // Teleport is the one skill that breaks the frost. unFrost also stops the frost routine, which
    // would otherwise thaw the hero a second time and start a held skill later on.
    if (bFrost && &SkillSlot(slot) == state_Teleport.get()) unFrost();
    RequestState(SkillSlot(slot));
    return true;
}

// The argument is a change, not a total: after 20, a call with -5 leaves 15, and the sum is kept
// from falling below 0. The total is updated even with no weapon worn, and takes effect at the
// next call made with one.
void Hero_Main::SetAttackSpeed(float fAddSpeed) {
    fAddAttackSpeed = std::max(fAddAttackSpeed + fAddSpeed, 0.0f);
    const ItemPtr weapon = WornWeapon();
    if (!weapon) return;
    // With 20 added here and 30 from the stats the bonus is 0.5, so the weapon's own speed is
    // multiplied by 1.5 and then by fRageHaste.
    const float bonus = (fAddAttackSpeed + Record().stat.fAttackSpeed) / 100;
    // AddForce reads this value back, so a change here also alters how far the swings push the
    // hero.
    AnimatorControl->SetFloat("ComboSpeed",
                              ItemManager::GetAttackSpeedByType(weapon->WeaponSpeedType) * (1 + bonus) * fRageHaste);
}

void Hero_Main::NansaUP() {
    Start(_NansaUP());
}

// The wait hands control back to the game, so the hero goes on acting while the flag is up.
Routine Hero_Main::_NansaUP() {
    upgradeNansa = true;
    co_await Seconds(5);
    upgradeNansa = false;
}

}  // namespace ember
