/*
 * Takes an enemy from its last blow to its disappearance and pays out its loot. Die stops whatever
 * the enemy was doing and starts the death state, whose Begin_Die readies the corpse and starts
 * the drops and whose Process_Die dissolves the body and switches it off. Loot falls in routines
 * of its own beside the death state, and their handles are kept in drops so that IsDropping can
 * tell whether any still runs.
 */
#include <algorithm>

#include "combat/dissolve.h"
#include "combat/object_pool.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "items/fortune_spray.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

constexpr float kDissolveSeconds = 4;
constexpr float kFortuneSecondsApart = 0.12f;

// One more than the most coins or gems that a fortune bursts into, before the experience relics.
int PlainFortuneBound(bool gold) {
    int bound = BoostManager::isBoost(gold ? BoostType::Boost_Gold : BoostType::Boost_Gem) ? 6 : 4;

    const int floor = Record().nCurrentFloor;
    if (floor < 10)
        bound += 2;
    else if (floor < 30)
        bound += 1;
    // A boosted fortune on floor 5 gets 6 + 2 = 8, so at most 7 pieces; one without a boost on
    // floor 40 keeps 4, so at most 3.
    return bound;
}

}  // namespace

void EnemyBase::Die() {
    currentHP = 0;
    // This also stops the running state routine and any flash, so neither reaches its own ending.
    // That is why isFlashing is cleared by hand, NextState is called from here and End_Stun
    // removes the stun effect below.
    StopAllRoutines();
    isFlashing = false;
    pulled = false;
    state = State_Die;
    NextState();

    if (HealthBar) {
        HealthBar->SetHPRatio(0);
        HealthBar->GetEntity().SetActive(false);
    }
    if (bTargeting) Hero::Instance()->Target = nullptr;
    End_Stun();
    LeaveCombat();
}

void EnemyBase::Begin_Die() {
    Hero::Instance()->DelPossibleTarget(GetEntity());
    Disable_Coll();
    ApplyCrushEffect();
    SettleBody();
    // Has to come after SettleBody, which puts the body back on the enemy layer.
    GetEntity().SetLayer("Default");
    if (useRimShader) {
        // Set before the routine starts, because RimSlowOff runs only while this flag is true.
        // Process_Die clears it to end the fade.
        bRimSlowOff = true;
        Start(RimSlowOff());
    }
    if (NumAnimation_Die != 0) Animate(kDieCode, NumAnimation_Die);
    shadow->SetActive(false);
    Start(DarkenCorpse());
    DrawAsInCrowd(GetEntity());

    if (isSummon) return;
    StartDrop(DropItem());
    Gamemanager::Instance()->AddXP(stat.fXpRatio);
    Gamemanager::Instance()->IncreaseStepBar();
}

Routine EnemyBase::Process_Die() {
    if (!IsDead()) co_return;
    if (fDissolveWaitTime > 0) co_await Seconds(fDissolveWaitTime);
    bRimSlowOff = false;
    // The end of a flash puts shaders back on the renderers, so the dissolve waits until that has
    // happened.
    if (const Ref<Dissolve> dissolve = Sibling<Dissolve>()) {
        while (isFlashing) co_await NextFrame();
        dissolve->StartDissolve();
    }
    co_await Seconds(kDissolveSeconds);
    GetEntity().SetActive(false);
}

void EnemyBase::ApplyCrushEffect() {
    const auto splat = [this](const Ref<Pool>& pool, std::string_view sound) {
        pool->Take(HitPostion->Position());
        PlayEnemySound(sound);
    };
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    switch (crushType) {
        using enum CrushEffectType;
        case CrusType_Blood: splat(pools->Splat_Blood, "Crush_Blood"); break;
        case CrusType_Dust: splat(pools->Splat_Dust, "Crush_Dust"); break;
        case CrusType_Ice: splat(pools->Splat_Ice, "Crush_Ice"); break;
        case CrusType_Stone: splat(pools->Splat_Dust, "Crush_Stone"); break;
        case CrusType_None: break;
    }
}

void EnemyBase::ThrowCorpse(float minForce, float maxForce) {
    rg->SetKinematic(false);
    rg->SetGravity(true);
    rg->AddForce(Normalized(Position() - HeroPosition()) * Random::Range(minForce, maxForce));
}

void EnemyBase::StartDrop(Routine drop) {
    drops.push_back(Start(std::move(drop)));
}

bool EnemyBase::IsDropping() const {
    return std::ranges::any_of(drops, &RoutineHandle::IsRunning);
}

Routine EnemyBase::DropItem() {
    for (int pick = 0; pick < nNumTCPick; ++pick) {
        co_await Seconds(0.15f);
        const ItemPtr item = ItemManager::Instance().RandomGenerateItem(TC);
        // An empty result still uses up a pick, so nNumTCPick is the number of tries, not of
        // items.
        if (!item) continue;
        if (IsFortune(item->ItemType))
            StartDrop(DropFortune(item));
        else
            ItemManager::Drop(item, Position(), 1);
    }
}

Routine EnemyBase::DropFortune(ItemPtr fortune) {
    // Worked out in a statement of its own because the next one moves the fortune away.
    const int bound = FortuneBound(*fortune, PlainFortuneBound(fortune->ItemType == eItemType_Gold));
    return SprayFortune(std::move(fortune), bound, kFortuneSecondsApart, GetEntity());
}

}  // namespace ember
