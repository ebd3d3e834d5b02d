/*
 * Points the render scene's sight at the component enabled last.
 */
#include "platform/render/kept_in_sight.h"

#include "platform/render/render_scene.h"
#include "platform/scene/world.h"

namespace ember {

void KeptInSight::OnEnable() {
    Global<RenderScene>().sight = this;
}

void KeptInSight::OnDisable() {
    // One enabled later may have taken the place and keeps it.
    Ref<KeptInSight>& kept = Global<RenderScene>().sight;
    if (kept == this) kept = nullptr;
}

}  // namespace ember
