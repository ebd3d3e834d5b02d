#include "hero/hero.h"

#include <algorithm>

#include "allies/drone_base.h"
#include "allies/summon_base.h"
#include "enemies/enemy_weapon_info.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/hero_health_bar.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"

namespace ember {
namespace {

// Far from any level, where the hero waits while the next one is built.
const Vec3 kParkingSpot{1000, 0, 0};

}  // namespace

Ref<Hero> Hero::Instance() {
    return FindSingleton<Hero>();
}

void Hero::OnCreate() {
    rg = Sibling<Body>();
    AnimatorControl = Sibling<Animator>();
    NormalIcon = CanvasOverlay->Find(AttackButtonPath())->Get<ui::Image>();
    CoolTime_HealingPotion = CanvasOverlay->Find(PlatePath(kPotionPlate, "CoolTime"))->Get<ui::Image>();
    HealthBar = CanvasOverlay->Find("HealthBar")->Get<HeroHealthBar>();
    flashShader = FindShader("Corvane/heroFlashShader");
    rimShader = FindShader("Corvane/RimLight");
    Handle("FootStep", &Hero::FootStep);
    Handle("Enable_LeftTrail", &Hero::Enable_LeftTrail);
    Handle("Disable_LeftTrail", &Hero::Disable_LeftTrail);
    Handle("Enable_RightTrail", &Hero::Enable_RightTrail);
    Handle("Disable_RightTrail", &Hero::Disable_RightTrail);
    InitState();
}

void Hero::OnStart() {
    Init();
    InvokeRepeating("RecoveryHPMP", 1, 1, [this] { RecoveryHPMP(); });
}

void Hero::CreateHero() {
    SetUISkillIcon();
    WeaponType = Record().WeaponType;
    bDie = false;
    Gamemanager::Instance()->minimapPlayerMask->SetActive(true);
    AddEventAnimationClip();
    AddEventTrigger();
    InitHitRimShader();
    GetEntity().SetPosition(pos);
    UpdateManaCost();
    UpdateLevelText();
}

void Hero::OnUpdate() {
    // From the moment the hero can act, not only a second later once the floor's name has come in: an Esc pressed
    // in that second would be lost. Not once the screen goes dark for the next level, where the question would only
    // show faintly under the cover.
    Gamemanager& manager = *Gamemanager::Instance();
    const bool leaving = manager.FadeImage && manager.FadeImage->GetEntity().IsActiveSelf();
    if (ui::BackPressed() && Time::Scale() != 0 && (manager.bStartGame || !bNonAttacking) && !leaving)
        manager.OpenQuitDialog();

    if (NextState) {
        currentState->EndState();
        currentState = std::exchange(NextState, nullptr);
        currentState->InitState();
        return;
    }
    currentState->UpdateState();
    UpdateCoolTime();
    EaseHP();
}

void Hero::OnFixedUpdate() {
    if (currentState) currentState->FixedUpdate();
}

void Hero::OnTriggerEnter(Collider& other) {
    // A whirlwind changes the hero's layer, which must not let a blow land again.
    if (other.GetEntity().IsOnLayer("Coll_EnemyWeapon") && !Physics::IsReentry())
        ApplyDamage(other.Sibling<EnemyWeaponInfo>().Get());
}

void Hero::RequestState(IHeroState& state) {
    if (NextState != state_Die.get() && NextState != state_TimeFail.get()) NextState = &state;
}

void Hero::ResetData() {
    GetEntity().SetLayer("Player").SetPosition(kParkingSpot);
    PossibleTarget.clear();
    CombatEnemies.clear();
    FocusDropItem = nullptr;
    Target = nullptr;
    bNonAttacking = false;
    bTimeFail = false;
    Record().stat.fDefenceBuff = 0;
    RefillVitals();
    NormalIcon->sprite = NormalSlot->skillInfo.iconSprite;
    Show_SkillButtons(true);
    for (const Ref<SummonBase>& summon : summons_Omni) summon->Stop();
    MyInfo::Instance().UpdateStat();
}

std::shared_ptr<ItemBase> Hero::WornWeapon() const {
    return Inventory::Instance()->GetEquipItem(eEquipType_LHand, WeaponType);
}

void Hero::LoadEquipWeaponNShield() {
    DetachWeapon();
    const ItemPtr weapon = WornWeapon();
    if (!weapon) return;
    if (const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(weapon->nItemID)) {
        const Template model = LoadTemplate(row->Template);
        Instantiate(model, Dummy_LeftHand);
        if (row->bDoubleHand) Instantiate(model, Dummy_RightHand);
        currentWeapon = weapon;
    }
    AnimatorControl->SetInteger("WeaponType", static_cast<int>(weapon->weaponType) - 1);
}

void Hero::DetachWeapon() {
    for (const Ref<Entity>& hand : {Dummy_LeftHand, Dummy_RightHand})
        for (const Ref<Entity>& model : hand->Children()) model->DestroyNow();
}

void Hero::Face(Vec3 direction) {
    if (SqrLength(Flat(direction)) > 0) GetEntity().SetRotation(LookRotation(Flat(direction)));
}

void Hero::SetMoveSpeed(int percentage) {
    // In the berserk the body runs 1.2 times as fast, on legs that play 1.09 times as fast.
    constexpr float kRageRun = 1.2f, kRageLegs = 1.09f;
    movePercentage = percentage;
    const float pace = static_cast<float>(percentage) / 100 + 1.1f;
    fMoveSpeed = bRaging ? pace * kRageRun : pace;
    AnimatorControl->SetFloat("MoveSpeed", bRaging ? pace * kRageLegs : pace);
}

void Hero::PauseHero() {
    rg->SetVelocity(kZero);
    bPause = true;
    AnimatorControl->speed = 0;
}

void Hero::UnPauseHero() {
    bPause = false;
    AnimatorControl->speed = 1;
}

Vec3 Hero::GetAroundPoint(int n) const {
    const auto at = [this](float distance, float degrees) {
        return Position() + AngleAxis(degrees, kUp) * GetEntity().Forward() * distance;
    };
    switch (n) {
        case 0: return at(-2, 90);
        case 1: return at(-2, 270);
        case 2: return at(-2, 0);
        case 3: return at(-4, 90);
        case 4: return at(-4, 270);
        case 10: return at(5, 0);
        case 11: return at(2.5f, 0);
        case 12: return at(2.5f, 45);
        case 13: return at(2.5f, -45);
        case kPorterPoint: return at(-4, 0);
        default: return Position();
    }
}

// A knock-back changes an enemy's layer, which makes it enter again without having left.
void Hero::AddPossibleTarget(Entity& target) {
    if (std::ranges::count(PossibleTarget, Ref(target)) == 0) PossibleTarget.emplace_back(target);
}

void Hero::DelPossibleTarget(Entity& target) {
    std::erase(PossibleTarget, Ref(target));
}

void Hero::Summons_Omni() {
    for (const Ref<SummonBase>& summon : summons_Omni) summon->Summon();
}

void Hero::UnSummons_Omni() {
    for (const Ref<SummonBase>& summon : summons_Omni) summon->UnSummon();
}

void Hero::Summon_Drone() {
    if (DroneBase::IsEarned()) drone->Summon();
}

// Skeletons whose berserk ended while the level was being built are on their way out, and go on leaving.
void Hero::SummonSpawn() {
    const SummonBase& first = *summons_Omni.front();
    if (first.GetEntity().IsActiveSelf() && !first.IsLeaving()) Summons_Omni();
    if (drone->GetEntity().IsActiveSelf()) drone->Summon();
}

void Hero::FootStep() {
    SoundManager::Instance()->PlaySound("FootStep_HeavyStone", true);
}

}  // namespace ember
