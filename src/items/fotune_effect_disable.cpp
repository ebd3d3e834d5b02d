/*
 * Carries a dropped coin, gem or ruby from its pool to the hero's purse. Take ties an item to a
 * pooled object, Drop throws the body and lists it in DropFotunes, and OnUpdate then watches for
 * it to fall asleep or drop too low. A touch, the item drop boost or a fall calls Follow, after
 * which Fly steers by velocity until the hero is near and the item is paid out. LayerChange and
 * bFollowHero hold the stage reached, so Drop has to reset them whenever a pooled object is used
 * again.
 */
#include "items/fotune_effect_disable.h"

#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "items/boost_manager.h"
#include "items/eat_fotune_effect.h"
#include "items/inventory.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kLowestFloor = -1;
constexpr float kHeroChestHeight = 1.3f;
constexpr float kPayOutDistance = 1;

float Signed() {
    return Random::Range(-1.0f, 1.0f);
}

}  // namespace

// A ruby is an Item_Gem as well, so bGem stands for the plain gem alone and the two flags are
// never both set. Whatever is not an Item_Gem comes from the coin pool.
Ref<FotuneEffectDisable> FotuneEffectDisable::Take(const ItemPtr& fortune, Vec3 position) {
    const auto* gems = dynamic_cast<const Item_Gem*>(fortune.get());
    const ObjectPool& pools = *ObjectPool::Instance();
    const Ref<Pool>& pool = !gems ? pools.DropItem_Coin01 : gems->bRuby ? pools.DropItem_Ruby : pools.DropItem_Gem;
    const Ref<FotuneEffectDisable> pickUp = pool->Take(position)->Get<FotuneEffectDisable>();
    pickUp->fotune = fortune;
    pickUp->bRuby = gems && gems->bRuby;
    pickUp->bGem = gems && !gems->bRuby;
    return pickUp;
}

void FotuneEffectDisable::OnCreate() {
    rg = Sibling<Body>();
    boxCollider = Sibling<BoxCollider>();
    fInitCollRadius = HeroColl->Radius();
    InitSize = GetEntity().LocalScale();
}

void FotuneEffectDisable::OnEnable() {
    GetEntity().SetLocalScale(InitSize);
}

// Scales from InitSize and not from the present scale, so a second call replaces the first instead
// of adding to it.
void FotuneEffectDisable::BigSize(int nSize) {
    GetEntity().SetLocalScale(InitSize * (nSize == 0 ? 1.3f : nSize == 1 ? 1.8f : 2.3f));
}

void FotuneEffectDisable::Flip() {
    Drop();
    SoundManager::Instance()->PlaySound(bGem || bRuby ? "Gem_Flip" : "Coin_Flip");
}

void FotuneEffectDisable::Drop() {
    // The upward part is 5 against at most 1 on either side, so the throw leans no more than about
    // 16 degrees from upright.
    dir = Normalized(Vec3{Signed(), 5, Signed()});
    GetEntity().SetLayer("Fotune");
    boxCollider->SetTrigger(false).SetEnabled(true);
    rg->SetKinematic(false);
    rg->SetGravity(true);
    rg->SetVelocity(kZero);
    rg->WakeUp();
    rg->AddForce(dir * static_cast<float>(Random::Range(12500, 13500)));
    rg->AddTorque(dir * 6000.0f);

    LayerChange = bFollowHero = bCanPorter = false;
    faccumTime = 0;
    // StartFollowHero switched this component off in the last use. CollEnable switches its entity
    // instead, and isHeroColl needs both on.
    HeroColl->SetEnabled(true);
    Gamemanager::Instance()->DropFotunes.emplace_back(this);
    Start(CollEnable());
}

// Unarmed at first, so that the burst is seen even when the hero stands in it.
Routine FotuneEffectDisable::CollEnable() {
    HeroColl->SetRadius(fInitCollRadius);
    HeroColl->GetEntity().SetActive(false);
    co_await Seconds(0.9f);
    HeroColl->GetEntity().SetActive(true);
    // The hero's sphere opens after 0.9 seconds and the porter may come after 1.9, which leaves
    // the hero a second's lead.
    co_await Seconds(1);
    bCanPorter = true;
}

bool FotuneEffectDisable::isHeroColl() const {
    return GetEntity().IsActive() && bCanPorter && HeroColl->IsActiveAndEnabled();
}

void FotuneEffectDisable::OnUpdate() {
    if (!LayerChange && !bFollowHero) {
        if (rg->IsSleeping()) {
            Settle();
            if (!Hero::Instance()->bDie && BoostManager::isBoost(Boost_ItemDropProbability)) Follow();
        } else if (Position().y < kLowestFloor) {
            // A pick-up still moving at a height of -1.2 is sent to the hero without waiting for a
            // touch.
            Settle();
            Follow();
        }
    }
    if (bFollowHero) Fly();
}

void FotuneEffectDisable::OnTriggerEnter(Collider&) {
    if (!bFollowHero) Follow();
}

void FotuneEffectDisable::Settle() {
    rg->SetKinematic(true);
    boxCollider->SetEnabled(false);
    LayerChange = true;
}

void FotuneEffectDisable::Follow() {
    // Set before the routine starts, because both callers test it to keep a second Follow from
    // starting.
    bFollowHero = true;
    Start(StartFollowHero());
}

Routine FotuneEffectDisable::StartFollowHero() {
    HeroColl->SetEnabled(false);
    co_await NextFrame();
    GetEntity().SetLayer("PlayerOnly");
    // As a trigger the box no longer bumps into things on its way to the hero.
    boxCollider->SetTrigger(true).SetEnabled(true);
    rg->SetKinematic(false);
    dir = Normalized(Vec3{Signed(), Signed(), Signed()});
    rg->AddTorque(dir * 4000.0f);
}

// It rises first, then bends toward the hero and speeds up.
void FotuneEffectDisable::Fly() {
    const Vec3 toHero = Hero::Instance()->Position() + kUp * kHeroChestHeight - Position();
    if (SqrLength(toHero) < kPayOutDistance * kPayOutDistance) return bGem || bRuby ? EatGemRuby() : EatCoin();
    faccumTime = std::min(faccumTime + Time::Delta() * 0.7f, 1.0f);
    const float pull = VelocityScale.Evaluate(faccumTime);
    // With a pull of 0 it climbs at speed 5, and with a pull of 1 it heads straight for the hero
    // at 10. faccumTime takes about 1.4 seconds to reach its end.
    rg->SetVelocity(Lerp(kUp, Normalized(toHero), pull) * (pull + 1) * 5.0f);
}

// Loot comes one coin or gem at a time; larger amounts are sales or the hero's own lost purse, and are not counted.
void FotuneEffectDisable::EatCoin() {
    Gamemanager& game = *Gamemanager::Instance();
    SoundManager::Instance()->PlaySound("Eat_Coin");
    if (dynamic_cast<const Item_Gold&>(*fotune).Gold == 1) ++game.nGoldInDungeon;
    // Must come before the effect, which is handed the new total from the record.
    PayOut();
    game.UI_GoldEffect->Go_AniText(Record().nMoney);
}

void FotuneEffectDisable::EatGemRuby() {
    Gamemanager& game = *Gamemanager::Instance();
    SoundManager::Instance()->PlaySound("Eat_Gem");
    if (!bRuby && dynamic_cast<const Item_Gem&>(*fotune).GemCount == 1) ++game.nSPInDungeon;
    PayOut();
    if (bRuby)
        game.UI_RubyEffect->Go_AniText(Record().nRuby);
    else
        game.UI_GemEffect->Go_AniText(Record().nSP);
}

void FotuneEffectDisable::PayOut() {
    // False skips the save that AddItem would otherwise make for each coin or gem.
    Inventory::Instance()->AddItem(fotune, false);
    std::erase(Gamemanager::Instance()->DropFotunes, Ref(this));
    GetEntity().SetActive(false);
}

}  // namespace ember
