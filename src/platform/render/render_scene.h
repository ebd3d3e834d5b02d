#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/ref.h"

namespace ember {

class Camera;
class Frustum;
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
    // Its box is worked out again for the next picture.
    void Moved(Renderer& renderer);

    DrawList Collect(const Camera& camera);
    size_t RendererCount() const { return renderers.size(); }

    std::vector<Camera*> cameras;
    std::vector<PointLight*> lights;
    Ref<KeptInSight> sight;

private:
    void ReportVisibility();
    // Offers the list every switched-on renderer on the camera's layers within the frustum.
    void SubmitPlaced(std::uint32_t layerMask, const Frustum& frustum, DrawList& list);

    // Where a renderer stands, kept beside it for as long as its entity stays where it is, so that the main
    // picture's walk over the world reads boxes packed together instead of each renderer, entity and mesh.
    struct Placed {
        Bounds box;
        int layer = 0;
        bool kept = false;
    };

    std::vector<Renderer*> renderers;
    std::vector<Placed> placed;
    // Mesh::Reshapes when the boxes were last checked.
    std::uint32_t reshapes = 0;
    std::vector<Ref<Renderer>> watched;
    // Whether the main picture held a crowd of characters when it was last drawn.
    bool crowded = false;
};

}  // namespace ember
