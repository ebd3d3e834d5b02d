#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/render/effect_pass.h"
#include "platform/render/framebuffer.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_pass.h"

namespace ember {

class Camera;

// Turns the running world into a picture. Lives and dies with a GL context.
class FramePainter {
public:
    FramePainter();

    // Leaves the picture in `output`, or in the window when that is null, and leaves it bound.
    void Paint(const TexturePtr& output, int width, int height);
    const DrawStats& Stats() const { return stats; }

    int samples = 1;
    FlushPacer pacer;

private:
    Framebuffer& FramebufferOf(const TexturePtr& target, int sampleCount);
    void BindOutput(const TexturePtr& output, int width, int height);
    // What of a camera the drawing of a list needs.
    struct View {
        bool toTexture;
        Lighting lighting;
        Color background;
        bool clears;
        Vec2 pixelSize;
    };
    static View ViewOf(const Camera& camera);

    void RehearseInTexture(const std::vector<DrawList>& lists);
    void PaintView(const Camera& camera);
    void PaintList(const View& view, DrawList list);
    void Composite(const Camera& camera);

    DrawStats stats;
    TexturePtr white;
    MeshPass meshes;
    EffectPass effects;
    gl::Program composite;
    // The main camera's picture when it must be smoothed or greyed on its way to the output.
    TexturePtr intermediate;
    // What a rehearsal draws unseen; the first for cameras that draw into a texture, which the driver sets up apart.
    TexturePtr rehearsalTarget;
    std::vector<DrawList> rehearsal;
    std::map<std::weak_ptr<Texture>, std::unique_ptr<Framebuffer>, std::owner_less<>> framebuffers;
};

}  // namespace ember
