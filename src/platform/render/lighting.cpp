/*
 * An enabled light sits in the global RenderScene's list as a bare pointer, until disabling erases
 * it.
 */
#include "platform/render/lighting.h"

#include "platform/render/render_scene.h"
#include "platform/scene/world.h"

namespace ember {

void PointLight::OnEnable() {
    Global<RenderScene>().lights.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Global<RenderScene>().lights, this);
}

}  // namespace ember
