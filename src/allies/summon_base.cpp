#include "allies/summon_base.h"

#include "allies/ally_shots.h"
#include "combat/object_pool.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"

namespace ember {

void SummonBase::Summon() {
    Escort::Summon();
    Effect_Gen->SetActive(false).SetActive(true);
}

void SummonBase::Stop() {
    const bool dismissed = dismissal.IsRunning();
    Escort::Stop();
    if (dismissed) GetEntity().SetActive(false);
}

void SummonBase::UnSummon() {
    if (GetEntity().IsActive()) dismissal = Start(_UnSummon());
}

Routine SummonBase::_UnSummon() {
    Effect_Gen->SetActive(false).SetActive(true);
    co_await Seconds(0.65f);
    GetEntity().SetActive(false);
}

void SummonBase::Begin_Attack() {
    StandStill();
    LookAt(Target);
    PlayCode(kAttackCode + Random::Range(0, nNumAttack));
}

Routine SummonBase::Process_Attack() {
    while (state == eSummonState::State_Attack) {
        if (AttackClipEnded()) state = eSummonState::State_Idle;
        co_await NextFrame();
    }
}

void Summon_Skeletons_Archer::Shot() {
    LooseFan(*ObjectPool::Instance()->ArrowSummon, GetEntity(), ArrowStartPos->Position(), 22,
             [](HeroWeaponInfo& record) { record.bThrough = true; });
}

// A bursting bolt that looks like the drone's, from a pool of its own: the drone writes its figures into its bullets,
// which may fly at the same time. The hero owns it, so that no enemy turns on a skeleton it cannot hurt.
void Summon_Skeletons_Mage::Shot() {
    const Vec3 forward = GetEntity().Forward();
    Launch(*ObjectPool::Instance()->SkeletonBolt, Hero::Instance()->GetEntity(),
           Position() + kUp * 1.2f + forward * 0.6f, GetEntity().Rotation(), forward * 20.0f, "Explosion");
}

MeleeSkeleton::MeleeSkeleton() {
    Handle("Enable_Coll_NormalAttack", &MeleeSkeleton::Enable_Coll_NormalAttack);
    Handle("Disable_Coll_NormalAttack", &MeleeSkeleton::Disable_Coll_NormalAttack);
}

void MeleeSkeleton::OnCreate() {
    SummonBase::OnCreate();
    coll = GetEntity().Find("Coll");
}

void MeleeSkeleton::Stop() {
    SummonBase::Stop();
    if (coll) Disable_Coll_NormalAttack();
}

void MeleeSkeleton::Enable_Coll_NormalAttack() {
    if (state != eSummonState::State_Attack) return;
    Sibling<SoundSource>()->Play();
    coll->SetActive(true);
}

void MeleeSkeleton::Disable_Coll_NormalAttack() {
    coll->SetActive(false);
}

}  // namespace ember
