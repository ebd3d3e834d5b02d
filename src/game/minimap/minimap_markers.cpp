#include "game/minimap/minimap_markers.h"

#include "enemies/enemy_base.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace ember {

void MiniMapPlayer::OnTriggerEnter(Collider& other) {
    other.SetEnabled(false);
    if (const auto renderer = other.Sibling<Renderer>()) renderer->SetEnabled(true);
}

void MiniMapEnemyDots::OnUpdate() {
    if (!trackingTransform) return;
    GetEntity().SetLocalPosition(trackingTransform->Position());
    if (trackingTransform->IsDead()) GetEntity().SetActive(false);
}

void MiniMapCameraTracker::OnStart() {
    trackingTransform = FindEntityWithTag("Player");
}

void MiniMapCameraTracker::OnUpdate() {
    if (trackingTransform) GetEntity().SetLocalPosition(trackingTransform->Position());
}

void MiniMapRimIcon::OnLateUpdate() {
    const Vec3 marker = GetEntity().Parent()->Position();
    const Vec3 shown = MoveTowards(Flat(centre->Position()), Flat(marker), radius);
    GetEntity().SetPosition({shown.x, Position().y, shown.z});
}

void MiniMapHeading::OnLateUpdate() {
    if (tracker->trackingTransform) GetEntity().SetRotation(LookRotation(Flat(tracker->trackingTransform->Forward())));
}

}  // namespace ember
