#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/ref.h"

namespace ember {

class Camera;
class KeptInSight;
class PointLight;
class Renderer;

// Everything in the running world that is switched on and has to do with drawing: Global<RenderScene>().
class RenderScene {
public:
    RenderScene();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Watch(Renderer& renderer);

    DrawList Collect(const Camera& camera);

    std::vector<Camera*> cameras;
    std::vector<PointLight*> lights;
    Ref<KeptInSight> sight;

private:
    void ReportVisibility();

    std::vector<Renderer*> renderers;
    std::vector<Ref<Renderer>> watched;
    // Whether the main picture held a crowd of characters when it was last drawn.
    bool crowded = false;
};

}  // namespace ember
