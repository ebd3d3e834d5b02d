#include "enemies/species/boss.h"

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/species/shots.h"
#include "enemies/surroundings.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/minimap/minimap_markers.h"
#include "game/record/my_info.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kFlashShare = 0.6f;
constexpr int kRelicCap = 1000;
constexpr Color kRageRim{1, 0.227f, 0, 1};
// At its usual width the rim is too thin on flat faces for a change of colour to show.
constexpr float kRageRimPower = 0.9f;

}  // namespace

Boss::Boss(GuardedRelic relic, std::vector<eEnemyState> aimed) : relic(relic) {
    aimedSpecials = std::move(aimed);
    // A keeper fills much of the screen and takes blows by the dozen: at full strength they would wash out its colours.
    flashShare = kFlashShare;
    Handle("Enable_Coll_NormalAttack", &Boss::Enable_Coll_NormalAttack);
    Handle("Disable_Coll_NormalAttack", &Boss::Disable_Coll_NormalAttack);
}

void Boss::HandleWithSound(std::string_view event, const Ref<Entity>& soundField) {
    Handle(event, [&soundField](const Message&) { soundField->SetActive(true); });
}

void Boss::OnCreate() {
    EnemyBase::OnCreate();
    Coll_Weapon = GetEntity().Find("Coll_Weapon");
    fDissolveWaitTime = 10;
}

void Boss::ChangeStatByLevel(int level) {
    EnemyBase::ChangeStatByLevel(level);
    if (HealthBar) HealthBar->SetChampionBar();
    stat.fXpRatio = 15;
    nNumTCPick = 15;
    EnrichLoot();
    TC.NoDrop /= 2;
    fFindRange *= 1.3f;
    if (Gamemanager::Instance()->bChalangeMode) {
        TC.NoDrop = TC.Weapon = TC.Armor = TC.Accessory = TC.Relic = TC.Enchant = 0;
        nNumTCPick = 40;
    }
    CreateSkills(false);
    if (level >= 5) stat.ScaleAttack(1.2f);
    stat.ScaleMaxHP(25);
    stat.fHitResist = 1;
    stat.fDebuffResist = 1;
}

Routine Boss::Process_Init() {
    InitVariable();
    AnimatorControl->SetEnabled(true);
    co_await NextFrame();
    state = State_Idle;
    co_await NextFrame();
}

void Boss::SetDamage(HeroWeaponInfo& hit) {
    EnemyBase::SetDamage(hit);
    // Until it has started it has no HP to judge by.
    if (currentHP == 0 && !IsDead()) return;
    if (HPRatio() <= 0.5f)
        phaseState = PhaseState_03;
    else if (HPRatio() < 0.85f)
        phaseState = PhaseState_02;
}

void Boss::SetRageSpeed(float clipFactor, float agentSpeed) {
    AnimatorControl->SetFloat("AttackSpeed", clipFactor);
    AnimatorControl->SetFloat("RunSpeed", clipFactor);
    agent->speed = agentSpeed;
}

void Boss::GlowWithRage() {
    for (const auto& renderer : renderers) {
        renderer->material.rimColor = kRageRim;
        renderer->material.rimPower = kRageRimPower;
    }
}

void Boss::Hurl(const Ref<Pool>& pool, const Entity& hand) {
    const Vec3 aim = Normalized(TargetPosition() + kUp * 1.5f - hand.Position());
    FireShot(pool, *this, hand.Position(), kNoRotation, aim * 20.0f);
}

Routine Boss::RainMeteors(Ref<Pool> meteors, bool frost) {
    for (int cast = 0; cast < 6; ++cast) {
        if (cast > 0) co_await Seconds(0.8f);
        const Vec3 spot = HeroPosition();
        const Ref<FadeDisable> sign = FadeDisable::Place(ObjectPool::Instance()->Sign_Magic, spot, 0.5f);
        if (sign && frost) sign->SetColor(FadeDisable::SignColor_BLUE);
        TakeWeapon(meteors, *this, spot + kUp * 15.0f);
    }
}

void Boss::Begin_Die() {
    EnemyBase::Begin_Die();
    Fall();
    if (Record().nCurrentFloor >= kFirstRelicFloor) StartDrop(_DropRelic());
    if (!IsWaveLevel()) Start(SpwanExitPortal());
}

Routine Boss::_DropRelic() {
    co_await Seconds(1);
    const bool endsChallenge = Gamemanager::Instance()->bChalangeMode && !IsWaveLevel();
    if (endsChallenge) RecordChallengeFloor();
    co_await RollRelics(relic, kRelicCap, IsWaveLevel(), GetEntity());
    if (endsChallenge) co_await DropHeldBackItems(GetEntity(), LateRelics::AtTheirSource);
}

Routine Boss::SpwanExitPortal() {
    Gamemanager::Instance()->dungeonTimer->StopTimer();
    co_await Seconds(1);
    if (IsWaveLevel()) co_return;
    // A thrown corpse may have come to lie where the hero cannot walk.
    const Vec3 place = GetValidPointOnNavMesh(Position(), 5).value_or(Position());
    Instantiate(ExitPortal, place + kUp * 0.1f).SetName("ExitPortal");
    // The keeper's mark went out as it fell; the portal's takes its place, at the map's rim while it is out of the
    // map's reach, so that a keeper felled out of sight still shows the way on.
    MiniMapEnemyDots& mark = *Gamemanager::Instance()->WaveExitPortalMinimap;
    mark.trackingTransform = nullptr;
    mark.GetEntity().SetLocalPosition(place).SetActive(true);
    co_await Seconds(0.5f);
    PlayVictorySound();
    co_await Seconds(0.5f);
    StopBossTheme();
}

}  // namespace ember
