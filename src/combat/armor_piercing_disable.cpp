/*
 * Keeps a charge and its blast on the struck body every frame while a coroutine runs the timing:
 * blast at 0.5 s, collider off at 0.6 s, whole object off at 1.6 s.
 */
#include "combat/armor_piercing_disable.h"

#include "combat/taken_at.h"
#include "game/sound/sound_manager.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kPullToCamera = 0.05f;

}  // namespace

Routine ArmorPiercingDisable::Detonate() {
    co_await Seconds(0.5f);
    Coll_Explotion->SetActive(true);
    Explotion->SetActive(true);
    SoundManager::Instance()->PlaySound("APSound", true);
    co_await Seconds(0.1f);
    Coll_Explotion->SetActive(false);
    co_await Seconds(1);
    GetEntity().SetActive(false);
}

void ArmorPiercingDisable::OnUpdate() {
    const Ref<Entity> body = TakenAt(*this);
    if (!body) return;
    PlaceOn(GetEntity(), *body, 0);
    PlaceOn(*Explotion, *body, kPullToCamera);
}

void ArmorPiercingDisable::OnDisable() {
    // Detonate leaves this one on, so without this line the next enabling would show the blast at
    // once.
    Explotion->SetActive(false);
    Coll_Explotion->SetActive(false);
    ForgetTakenAt(*this);
}

}  // namespace ember
