/*
 * Keeps what the minimap shows on whole map pixels and merges the pieces the player uncovers.
 * MiniMapCameraTracker measures the pixel grid into Global<MiniMapPixels> at the start and again
 * after a zoom, and the dots, rim icons and heading snap to it. MiniMapPlayer passes each piece it
 * touches to MiniMapSheets, which appends it to a mesh shared by shader and colour.
 */
#include "game/minimap/minimap_markers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "enemies/enemy_base.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace ember {

MiniMapPixels MiniMapPixels::Of(const Camera& camera) {
    // Also keeps the division below from dividing by zero.
    if (!camera.target || camera.target->Height() <= 0) return {};
    const Quat turn = camera.GetEntity().Rotation();
    // World units per pixel: an orthographic size of 32 on a target 128 high gives 64 / 128 = 0.5.
    return {Normalized(Flat(turn * kRight)), Normalized(Flat(turn * kUp)),
            2 * camera.orthographicSize / static_cast<float>(camera.target->Height())};
}

Vec3 MiniMapPixels::Snap(Vec3 world) const {
    if (pixel <= 0) return world;
    // With pixels of 0.5, a distance of 3.3 is 6.6 pixels, rounds to 7 and becomes 3.5.
    const float sideways = std::round(glm::dot(Flat(world), across) / pixel) * pixel;
    const float onwards = std::round(glm::dot(Flat(world), up) / pixel) * pixel;
    // The two parts add up to the point again only because across and up are at right angles, as
    // with a camera looking straight down.
    const Vec3 flat = across * sideways + up * onwards;
    return {flat.x, std::round(world.y / kHeightStep) * kHeightStep, flat.z};
}

void MiniMapSheets::Reveal(const MeshRenderer& piece) {
    if (!piece.mesh) return;
    auto sheet = std::ranges::find_if(sheets, [&](const Ref<MeshRenderer>& candidate) {
        // Only shader and colour are compared; in other properties a piece takes on the material
        // of the sheet's first piece.
        return candidate && candidate->material.shader == piece.material.shader &&
               candidate->material.color == piece.material.color;
    });
    if (sheet == sheets.end()) {
        Entity& holder = GetEntity().AddChild("Sheet").SetLayer(piece.GetEntity().Layer());
        MeshRenderer& renderer = holder.Add<MeshRenderer>(std::make_shared<Mesh>());
        renderer.material = piece.material;
        // insert returns the new element's place, so the append below serves old and new sheets
        // alike.
        sheet = sheets.insert(sheets.end(), Ref<MeshRenderer>(&renderer));
    }
    // From the piece's space to the world, then into the sheet's: a piece at x = 10 lands at 6 in
    // a sheet at x = 4.
    const Mat4 toSheet = glm::inverse((*sheet)->GetEntity().WorldMatrix()) * piece.GetEntity().WorldMatrix();
    (*sheet)->OwnMesh().Append(*piece.mesh, toSheet);
}

void MiniMapSheets::Clear() {
    for (const Ref<MeshRenderer>& sheet : sheets) {
        if (sheet) sheet->GetEntity().Destroy();
    }
    // Emptied at once, so the next Reveal starts new sheets instead of adding to one that is going
    // away.
    sheets.clear();
}

void MiniMapPlayer::OnTriggerEnter(Collider& other) {
    // Each piece may trigger once only; a second touch would append its mesh again.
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
    // The enemy's world position serves as a local one, so the parent's offset carries the dot
    // over to the map. Snapping then works on the resulting world position.
    GetEntity().SetLocalPosition(trackingTransform->Position());
    GetEntity().SetPosition(Global<MiniMapPixels>().Snap(GetEntity().Position()));
    if (trackingTransform->IsDead()) GetEntity().SetActive(false);
}

void MiniMapCameraTracker::OnStart() {
    trackingTransform = FindEntityWithTag("Player");
    if (eye) Global<MiniMapPixels>() = MiniMapPixels::Of(*eye);
}

// The marker, its reach and the fog's mask follow the player exactly; only what the map shows keeps to its pixels.
void MiniMapCameraTracker::OnUpdate() {
    if (trackingTransform) GetEntity().SetLocalPosition(trackingTransform->Position());
    if (!eye) return;
    const bool onArena = arena && arena->IsActive();
    // Zooming only on a change spares measuring the pixels every frame.
    if (onArena != zoomed) Zoom(onArena);
    const Vec3 over = onArena ? arena->Position() : Position();
    eye->GetEntity().SetPosition(Global<MiniMapPixels>().Snap(over + eyeOffset));
}

void MiniMapCameraTracker::Zoom(bool onArena) {
    // Noted before the early return, or a tracker without reaches would try again each frame.
    zoomed = onArena;
    if (reach <= 0 || arenaReach <= 0) return;
    eye->orthographicSize = onArena ? arenaReach : reach;
    for (const Ref<Entity>& icon : icons) {
        // Icons grow with the view and so keep their size on the map: from a reach of 20 to 30
        // they scale by 1.5.
        if (icon) icon->SetLocalScale(Vec3(eye->orthographicSize / reach));
    }
    // The pixel's size follows the orthographic size, so it must be measured after the change and
    // before the next Snap.
    Global<MiniMapPixels>() = MiniMapPixels::Of(*eye);
}

void MiniMapRimIcon::OnLateUpdate() {
    const Vec3 marker = GetEntity().Parent()->Position();
    // With a radius of 10, a marker 6 away is shown in place and one 25 away at 10, in its
    // direction.
    const Vec3 shown = MoveTowards(Flat(centre->Position()), Flat(marker), radius);
    GetEntity().SetPosition(Global<MiniMapPixels>().Snap({shown.x, Position().y, shown.z}));
}

void MiniMapHeading::OnLateUpdate() {
    GetEntity().SetPosition(Global<MiniMapPixels>().Snap(GetEntity().Parent()->Position() + lift));
    if (!tracker->trackingTransform) return;
    const Vec3 facing = Flat(tracker->trackingTransform->Forward());
    // Facing straight up or down has no heading; the last one is kept, where atan2(0, 0) would
    // turn the arrow to 0.
    if (facing == kZero) return;
    // Measured from +Z towards +X, so facing +X is 90 degrees.
    const float yaw = std::atan2(facing.x, facing.z) * kRadToDeg;
    // Were the step 15, a yaw of 52 would be shown as 45.
    GetEntity().SetRotation(Euler(0, std::round(yaw / kStepDegrees) * kStepDegrees, 0));
}

}  // namespace ember
