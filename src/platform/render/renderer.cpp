/*
 * Keeps the scene's lists in step as a renderer is switched on or off, moves or changes layer;
 * slot is its index there, -1 while unlisted.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {

void Renderer::ReportVisibility() {
    // Only the first call enlists it, so repeats add no second entry.
    if (!std::exchange(reportsVisibility, true)) Global<RenderScene>().Watch(*this);
}

bool Renderer::IsVisible() const {
    if (slot < 0) return false;
    const Camera* camera = Camera::Main();
    return camera && (camera->layerMask >> GetEntity().Layer() & 1) && camera->Sees(WorldBounds());
}

void Renderer::OnEnable() {
    Global<RenderScene>().Add(*this);
}

void Renderer::OnLayerChanged() {
    // Moved indexes by slot, so -1 must not reach it.
    if (slot >= 0) Global<RenderScene>().Moved(*this);
}

void Renderer::OnMoved() {
    if (slot >= 0) Global<RenderScene>().Moved(*this);
}

// While the entity stays active, a true wasVisible is left for the next visibility pass to report
// as OnBecameInvisible.
void Renderer::OnDisable() {
    Global<RenderScene>().Remove(*this);
    // A pooled object that is taken again within the frame must be seen anew.
    if (!GetEntity().IsActive()) wasVisible = false;
}

}  // namespace ember
