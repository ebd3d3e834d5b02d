#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/render/effect_pass.h"
#include "platform/render/framebuffer.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/picture_memo.h"
#include "platform/render/picture_scaler.h"

namespace ember {

class Camera;

// Turns the running world into a picture. Lives and dies with a GL context.
class FramePainter {
public:
    FramePainter();

    // Leaves the picture in `output`, or in the window when that is null, and leaves it bound; or leaves bound the
    // picture that Deliver then copies there. Calls `prepare` once, before the world or before its copy (see Overlay).
    void Paint(const TexturePtr& output, int width, int height, const std::function<void()>& prepare);
    // Copies what was painted over the world's own picture to the output, if it went there.
    void Deliver();
    const DrawStats& Stats() const { return stats; }
    // A world drawn smaller is then scaled up by the game on this many threads rather than by the driver's filtered
    // copy, unless it is smoothed or greyed: a software rasteriser's copy costs about 13 ns a pixel.
    void ScaleUpOnProcessor(int threads);

    int samples = 1;
    // Of the window's resolution, for the main camera's world; the interface is always drawn in full.
    float worldScale = 1;
    // Without them the output is only copied to and painted over, which a software rasteriser does far quicker, and
    // the main camera's world is always drawn apart.
    bool outputHasDepth = true;
    FlushPacer pacer;

private:
    Framebuffer& FramebufferOf(const TexturePtr& target, int sampleCount, bool depthAndStencil = true);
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
    void RehearseUpscale(const Camera& camera, const TexturePtr& output, Vec2 full);
    const TexturePtr& Intermediate(int width, int height);
    // Each camera that draws into a texture of its own, such as the minimap's, where its picture would change.
    void PaintTextureCameras();
    void PaintView(const Camera& camera, Vec2 pixelSize);
    void PaintList(const View& view, DrawList list);
    // Copies the main camera's picture, of which `drawn` pixels were drawn, to the output.
    void Composite(const Camera& camera, Vec2 drawn);
    void Copy(const gl::Program& program, const Camera& camera, Vec2 drawn);
    // Leaves the world's picture, of which `drawn` pixels were drawn, scaled up to the whole of it, and bound.
    void ScaleUp(const Framebuffer& world, Vec2 drawn);

    struct Delivery {
        const Framebuffer* picture = nullptr;
        TexturePtr output;
    } delivery;
    DrawStats stats;
    TexturePtr white;
    MeshPass meshes;
    EffectPass effects;
    PictureMemo pictures;
    // Copies at full resolution, greyed or not; scaled up plain, the usual case; and scaled up greyed.
    gl::Program composite;
    gl::Program upscale;
    gl::Program greyUpscale;
    // The main camera's picture when it must be smoothed, greyed or scaled up on its way to the output, or when the
    // output has no depth and stencil. The world
    // drawn smaller takes its lower left corner, so that a change of scale needs no new texture.
    TexturePtr intermediate;
    std::unique_ptr<PictureScaler> scaler;
    std::vector<std::uint8_t> drawnPixels;
    std::vector<std::uint8_t> scaledPixels;
    // What a rehearsal draws unseen; the first for cameras that draw into a texture, which the driver sets up apart.
    TexturePtr rehearsalTarget;
    std::vector<DrawList> rehearsal;
    std::map<std::weak_ptr<Texture>, std::unique_ptr<Framebuffer>, std::owner_less<>> framebuffers;
};

}  // namespace ember
