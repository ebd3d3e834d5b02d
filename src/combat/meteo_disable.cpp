#include "combat/meteo_disable.h"

#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kDamageSeconds = 0.2f;
constexpr float kAfterglowSeconds = 3;
// One that fell past the level's edge would otherwise never return to its pool.
constexpr float kLongestFallSeconds = 5;

}  // namespace

void MeteoDisable::OnEnable() {
    meteo->SetActive(true);
    explosion->SetActive(false);
    coll->SetActive(false);
    Sibling<Body>()->SetKinematic(false);
    fAccumTime = 0;
    bEndTime = false;
}

void MeteoDisable::OnCollisionEnter(const Collision&) {
    if (bEndTime) return;
    // Left to slide, it would drag its crater along.
    Sibling<Body>()->SetKinematic(true);
    meteo->SetActive(false);
    explosion->SetActive(true);
    bEndTime = true;
    fAccumTime = 0;
    Start(EnableColl());
}

Routine MeteoDisable::EnableColl() {
    coll->SetActive(true);
    co_await Seconds(kDamageSeconds);
    coll->SetActive(false);
}

void MeteoDisable::OnUpdate() {
    fAccumTime += Time::Delta();
    if (fAccumTime > (bEndTime ? kAfterglowSeconds : kLongestFallSeconds)) GetEntity().SetActive(false);
}

}  // namespace ember
