#include "game/minimap/minimap_markers.h"

#include <algorithm>
#include <memory>

#include "enemies/enemy_base.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace ember {

void MiniMapSheets::Reveal(const MeshRenderer& piece) {
    if (!piece.mesh) return;
    auto sheet = std::ranges::find_if(sheets, [&](const Ref<MeshRenderer>& candidate) {
        return candidate && candidate->material.shader == piece.material.shader &&
               candidate->material.color == piece.material.color;
    });
    if (sheet == sheets.end()) {
        Entity& holder = GetEntity().AddChild("Sheet").SetLayer(piece.GetEntity().Layer());
        MeshRenderer& renderer = holder.Add<MeshRenderer>(std::make_shared<Mesh>());
        renderer.material = piece.material;
        sheet = sheets.insert(sheets.end(), Ref<MeshRenderer>(&renderer));
    }
    const Mat4 toSheet = glm::inverse((*sheet)->GetEntity().WorldMatrix()) * piece.GetEntity().WorldMatrix();
    (*sheet)->OwnMesh().Append(*piece.mesh, toSheet);
}

void MiniMapSheets::Clear() {
    for (const Ref<MeshRenderer>& sheet : sheets) {
        if (sheet) sheet->GetEntity().Destroy();
    }
    sheets.clear();
}

void MiniMapPlayer::OnTriggerEnter(Collider& other) {
    other.SetEnabled(false);
    const auto piece = other.Sibling<MeshRenderer>();
    if (piece && sheets) {
        sheets->Reveal(*piece);
    } else if (const auto renderer = other.Sibling<Renderer>()) {
        renderer->SetEnabled(true);
    }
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
