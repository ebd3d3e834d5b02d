/*
 * Turns the first weapon contact into a burst that cannot repeat. Boom shuts the prop's collider,
 * throws the pieces and starts two independent routines, one for loot and one for the fade. The
 * two picks come after about 0.1 and 0.2 seconds, long before the fade ends at about 6 seconds by
 * switching the entity off.
 */
#include "game/breakable_object.h"

#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "items/fortune_spray.h"
#include "items/item_base.h"
#include "items/item_manager.h"
#include "items/loot_table.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kDropInterval = 0.1f;
constexpr float kLieSeconds = 4;
constexpr float kFadeSeconds = 2;

}  // namespace

void BreakableObject::OnCreate() {
    nNumTCPick = 2;
    TC = LootOf("Prop", TC);
}

void BreakableObject::OnTriggerEnter(Collider& other) {
    const Entity& object = other.GetEntity();
    const bool weapon = object.IsOnLayer("Coll_PlayerWeapon") || object.IsOnLayer("Coll_EnemyWeapon");
    // isBoom keeps a second weapon collider from bursting the prop again and doubling its loot.
    // Coll_Targeting does not count as a blow even on a weapon layer.
    if (!isBoom && weapon && object.Name() != "Coll_Targeting") Boom();
}

void BreakableObject::Boom() {
    SoundManager::Instance()->PlaySound(bJar ? "Break_Jar" : "Break_Wood");
    Sibling<Collider>()->SetEnabled(false);
    LeaveTargetList();
    isBoom = true;
    for (const auto& piece : rg) Throw(*piece);
    Start(DropItem());
    Start(Fade());
}

void BreakableObject::Throw(Entity& piece) {
    piece.Get<Renderer>()->material.shader = FindShader("Mobile/VertexColorsDiffuse(Fade)");
    piece.SetLayer("GSW");
    // A trigger would pass through the floor, so the piece must become solid before its body
    // starts to move.
    piece.Get<Collider>()->SetTrigger(false).SetEnabled(true);
    const auto body = piece.Get<Body>();
    body->SetKinematic(false);
    // dir carries over from piece to piece. Turning it about the vertical axis changes the heading
    // but keeps the upward part.
    dir = AngleAxis(Random::Range(0, 360), kUp) * dir;
    body->AddForce(dir * static_cast<float>(Random::Range(3000, 4000)));
    Vec3 torque;
    for (int axis = 0; axis < 3; ++axis) torque[axis] = Random::Range(-1.0f, 1.0f);
    body->AddTorque(torque * 2000.0f);
}

void BreakableObject::LeaveTargetList() {
    if (const auto hero = Hero::Instance()) hero->DelPossibleTarget(GetEntity());
}

Routine BreakableObject::DropItem() {
    co_await Seconds(kDropInterval);
    for (int pick = 0; pick < nNumTCPick; ++pick) {
        // A pick may yield nothing; it still uses up its turn and its interval.
        if (const ItemPtr item = ItemManager::Instance().RandomGenerateItem(TC)) {
            if (IsFortune(item->ItemType))
                Start(DropFortune(item));
            else
                ItemManager::Drop(item, Position(), 1);
        }
        co_await Seconds(kDropInterval);
    }
}

Routine BreakableObject::DropFortune(ItemPtr item) {
    constexpr int kPlainBound = 4;  // one more than the most pieces, before the experience relics
    // Worked out before the return moves the pointer away; within one call, the argument order
    // could leave item empty when it is read.
    const int bound = FortuneBound(*item, kPlainBound);
    return SprayFortune(std::move(item), bound, kDropInterval, GetEntity());
}

Routine BreakableObject::Fade() {
    fAlpha = 1;
    co_await Seconds(kLieSeconds);
    while (fAlpha > 0) {
        // The clamp lets the loop end at exactly zero. A frame of 0.02 seconds takes off 0.01.
        fAlpha = std::max(fAlpha - Time::Delta() / kFadeSeconds, 0.0f);
        for (const auto& piece : rg) piece->Get<Renderer>()->material.SetFloat("_TexAlpha", fAlpha);
        co_await NextFrame();
    }
    // Done again before the switch-off, so that the hero keeps no inactive target.
    LeaveTargetList();
    GetEntity().SetActive(false);
}

}  // namespace ember
