/*
 * Handles an enemy's creation, start and destruction, along with its level scaling, speeds, hit
 * areas and health bar. OnCreate caches the parts the other methods use and scales the stats to
 * the current floor. OnStart then picks the first state and sets the state machine going, in a
 * wave level after filling up the HP.
 */
#include "enemies/enemy_base.h"

#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/loot_table.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"

namespace ember {
namespace {

// Compared as a squared distance, so it reaches about 316 units.
constexpr float kWholeArena = 99999;
constexpr int kFirstFloorAtFullAttack = 200;

}  // namespace

void EnemyBase::OnCreate() {
    Entity& self = GetEntity();
    AnimatorControl = self.Get<Animator>();
    AnimatorControl->SetEnabled(false);
    agent = self.Get<NavAgent>();
    // Kept because SetSpeed scales from this value: two calls with 0.5 still give half speed, not
    // a quarter.
    fInitAgentSpeed = agent->speed;
    rg = self.Get<Body>();
    shadow = self.Find("shadow");
    DrawRanges();
    obstacle = self.Get<NavObstacle>();
    obstacle->SetEnabled(false);
    if (HealthBarPrefab) CreateHealthBar();

    collider = self.Get<Collider>();
    flashShader = FindShader("Corvane/FlashShader");
    ColdShader = FindShader("Corvane/ColdShader");
    nRagdollLayer = LayerIndex("Ragdoll");
    nEnemyLayer = LayerIndex("Coll_Enemy");
    renderers = self.GetAllInChildren<Renderer>(true);
    SetOrgShaers();
    EnemyWeaponInfo::Bind(self, *this);

    TC = LootOf(IsWaveLevel() ? "EnemyInWave" : "Enemy");
    if (IsWaveLevel()) fFindRange = kWholeArena;
    ChangeStatByLevel(Record().nCurrentFloor);
}

void EnemyBase::OnStart() {
    if (IsDead()) return;
    if (IsWaveLevel()) {
        // Relies on OnCreate having scaled nMaxHP, which is copied into currentHP here.
        InitVariable();
        AnimatorControl->SetEnabled(true);
        state = State_Idle;
    } else {
        state = State_Init;
    }
    NextState();
}

void EnemyBase::OnDestroy() {
    LeaveCombat();
    // The bar hangs under the world canvas, not under the enemy, so it has to be destroyed
    // separately.
    if (HealthBar) HealthBar->GetEntity().DestroyNow();
}

void EnemyBase::InitVariable() {
    bTargeting = false;
    bLookAtAttacking = false;
    fFindTime = 0;
    currentHP = stat.nMaxHP;
    // Shifts the present range, so a default of 150 becomes 140 to 160, or roughly 11.8 to 12.6
    // units.
    fFindRange += Random::Range(-10.0f, 10.0f);
    obstacle->SetEnabled(false);
    collider->SetEnabled(true);
    SetTargetByAggro();
}

void EnemyBase::ChangeStatByLevel(int level) {
    const auto floor = static_cast<float>(level);
    stat.ScaleAttack(1 + 0.014f * floor);
    // The curve is read at a hundredth of the floor, so floor 50 reads it at 0.5; from floor 200
    // on it no longer applies.
    if (level < kFirstFloorAtFullAttack)
        stat.ScaleAttack(Gamemanager::Instance()->ChangeMonAttByLevelCurve.Evaluate(floor * 0.01f));

    // Health is the fifth power of this base and replaces whatever nMaxHP held: floor 10 gives
    // 3.01, hence about 247. currentHP is left for InitVariable to fill.
    const Decimal base(2 + 0.101f * floor);
    stat.nMaxHP = Decimal((base * base * base * base * base).ToFloat());
    stat.nPhixDefRtioByFloor = 0;
}

void EnemyBase::SetSpeed(float factor) {
    AnimatorControl->SetFloat("MoveSpeed", factor);
    agent->speed = fInitAgentSpeed * factor;
}

void EnemyBase::SetAtackSpeed(float factor) {
    AnimatorControl->SetFloat("AttackSpeed", factor);
}

void EnemyBase::Arm(const Ref<Entity>& hitArea) const {
    if (hitArea && !IsDead()) hitArea->SetActive(true);
}

// Unlike Arm, this works on a dead enemy too, so an area armed before death can still be switched
// off.
void EnemyBase::Disarm(const Ref<Entity>& hitArea) {
    if (hitArea) hitArea->SetActive(false);
}

void EnemyBase::CreateHealthBar() {
    Entity& bar = Instantiate(HealthBarPrefab, Gamemanager::Instance()->Canvas_World->Find("HealthBar"));
    bar.SetActive(false);
    HealthBar = bar.Get<EnemyHealthBar>();
    HealthBar->SetNoramlBar();
    HealthBar->SetSize(HealthBarSize);
}

void EnemyBase::BillboardHealthBar() {
    // The bar does not inherit the enemy's movement, so its position must be set again whenever
    // the enemy moves.
    if (HealthBar) HealthBar->GetEntity().SetPosition(Position() + HealthBarOffset);
}

}  // namespace ember
