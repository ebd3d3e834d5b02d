#include <algorithm>

#include "combat/object_pool.h"
#include "enemies/species/ranged_bosses.h"
#include "enemies/surroundings.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Demon_Wolf::Demon_Wolf() : Boss(kPowerRelic) {
    Handle("Summon", &Demon_Wolf::Summon);
    Handle("Rage", &Demon_Wolf::Rage);
}

void Demon_Wolf::SetDamage(HeroWeaponInfo& hit) {
    Boss::SetDamage(hit);
    if (phaseState == PhaseState_02) fSummonTime = 4;
    if (phaseState == PhaseState_03) fSummonTime = 3;
}

bool Demon_Wolf::Interrupt(eEnemyState during) {
    if (RagesWith(kSpecial2)) return true;
    // Unhurt, it would rather catch its prey than call for help. Nor does it call any to a fallen hero: the fight waits
    // on the death panel, and he would come back into a pack of twenty.
    if ((during == State_Chase && currentHP == stat.nMaxHP) || fSummonccumTime <= fSummonTime || !HeroIsInPlay())
        return false;
    fSummonccumTime = 0;
    if (GetNumSummonedWolf() >= nMaxSummonWolf) return false;
    ChangeState(kSpecial1);
    return true;
}

int Demon_Wolf::GetNumSummonedWolf() const {
    return static_cast<int>(
        std::ranges::count_if(listSummonWolfs, [](const Ref<EnemyBase>& wolf) { return wolf && !wolf->IsDead(); }));
}

void Demon_Wolf::Begin_Attack() {
    const int code = StartSwing(2);
    if (code < kSkillAttackCode) (code == kAttackCode ? sound_Bite : sound_Attack)->SetActive(true);
}

void Demon_Wolf::Begin_SpecialAttack02() {
    Boss::Begin_SpecialAttack02();
    sound_Buff->SetActive(true);
    SetRageSpeed(1.5f, agent->speed * 1.5f);
}

void Demon_Wolf::Summon() {
    sound_Howl->SetActive(true);
    Start(_Summon());
}

Routine Demon_Wolf::_Summon() {
    PlaceWolf(4);
    co_await Seconds(0.5f);
    PlaceWolf(2);
}

void Demon_Wolf::PlaceWolf(float wallReach) {
    constexpr float kLeap = 5;
    const Vec3 lift = kUp * 0.3f;
    const Vec3 ahead = GetEntity().Forward();
    // The leap reaches farther than the short ray: a wall it did not meet may still stand before the landing, and a
    // wolf beyond it would be out of the hero's reach, so it stops a step short of that one too.
    auto wall = FindWall(Position() + lift, ahead, wallReach);
    if (!wall) wall = FindWall(Position() + lift, ahead, kLeap);
    const Vec3 wanted = wall ? *wall - ahead - lift : Position() + ahead * kLeap;
    const Vec3 place = GetValidPointOnNavMesh(wanted, kLeap).value_or(Position());

    const Ref<EnemyBase> wolf = CreateEnemy(SummonWolfPrefab, place).Get<EnemyBase>();
    wolf->isSummon = true;
    listSummonWolfs.push_back(wolf);
    ObjectPool::Instance()->Demon_Summon->Take(place);
}

void Demon_Wolf::Fall() {
    GetEntity().SetLayer("GSW");
    ThrowCorpse(800, 1200);
    PlayEnemySound("Orc_Die");
}

// It does not dissolve.
Routine Demon_Wolf::Process_Die() {
    while (!rg->IsSleeping()) co_await NextFrame();
    co_await Seconds(5);
    while (IsDropping()) co_await NextFrame();
    GetEntity().SetActive(false);
}

}  // namespace ember
