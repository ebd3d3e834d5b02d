/*
 * Flips a sibling collider on a repeating call while a frame timer runs towards the moment that
 * switches the entity off.
 */
#include "combat/pulsing_area.h"

#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

void PulsingArea::CollChange() {
    coll->SetEnabled(!coll->IsEnabled());
}

void PulsingArea::OnCreate() {
    coll = Sibling<Collider>();
    InvokeRepeating("CollChange", fInvokeTime, fInvokeTime, [this] { CollChange(); });
}

void PulsingArea::OnEnable() {
    timer = 0;
    // Replaces a value set earlier, so another duration has to be written after the switch-on.
    DisableTime = kUsualSeconds;
}

void PulsingArea::OnUpdate() {
    timer += Time::Delta();
    if (timer > DisableTime) GetEntity().SetActive(false);
}

}  // namespace ember
