#include "platform/render/frame_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/rehearsal.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// One triangle over the whole picture. `place` runs from the window's pixel centres to those of the part that was
// drawn, so that the scaled picture is read between its pixels but never beyond the last one drawn.
constexpr const char* kCompositeVertexShader = R"(
uniform vec4 drawn;  // where the window's lower left corner falls in the picture, and the window's span there
out vec2 place;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    place = drawn.xy + (corner * 0.5 + 0.5) * drawn.zw;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// A software rasteriser pays for every texture read of every pixel here, so greying reads its ramp only when asked for.
constexpr const char* kCompositeFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D ramp;
uniform vec3 grey;  // amount, ramp offset, 1 with a ramp
in vec2 place;
out vec4 pixel;
void main() {
#if SCALED
    vec3 color = texture(picture, place).rgb;
#else
    vec3 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#if GREY
    float brightness = dot(color, vec3(0.3, 0.59, 0.11));
    vec3 toned = mix(vec3(brightness), texture(ramp, vec2(brightness + grey.y, 0.5)).rgb, grey.z);
    color = mix(color, toned, grey.x);
#endif
    pixel = vec4(color, 1.0);
}
)";

std::string CompositeSource(bool scaled, bool grey) {
    return fmt::format("#define SCALED {}\n#define GREY {}\n{}", scaled ? 1 : 0, grey ? 1 : 0,
                       kCompositeFragmentShader);
}

// Stencil bits: a character shows here, one seen through walls, such as the hero, shows here, and a foe seen through
// walls, such as a keeper, shows here.
constexpr GLint kCharacterSeen = 1;
constexpr GLint kKeptSeen = 2;
constexpr GLint kFoeSeen = 4;
constexpr GLuint kAllBits = 0xff;

// Undoes whatever the overlay left behind.
void ResetState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glColorMask(true, true, true, true);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

FramePainter::FramePainter()
    : white(Texture::FromBitmap(Bitmap(1, 1, {1, 1, 1, 1}))),
      meshes(*white, stats, pacer),
      effects(*white, stats, pacer),
      composite(kCompositeVertexShader, CompositeSource(false, true)),
      upscale(kCompositeVertexShader, CompositeSource(true, false)),
      greyUpscale(kCompositeVertexShader, CompositeSource(true, true)) {
    for (const gl::Program* program : {&composite, &greyUpscale}) {
        program->Use();
        glUniform1i(program->Uniform("ramp"), 1);
    }
}

void FramePainter::Paint(const TexturePtr& output, int width, int height, const std::function<void()>& prepare) {
    const Camera* camera = Camera::Main();
    const Vec2 full(width, height);
    // Whole pixels, and the same on both sides, so that the world keeps its shape.
    const Vec2 drawn = glm::max(glm::round(full * glm::clamp(worldScale, 0.1f, 1.0f)), Vec2(1));
    const bool copied = camera && (samples > 1 || camera->grey > 0 || drawn != full);
    // A copy of the world's picture waits for its pixels, so where there is one the overlay is prepared just before
    // it, while they are filled, and the world is sent that much sooner. A rehearsal asks the overlay for its own.
    const bool preparesAtCopy = copied && !Global<Rehearsal>().IsAsked();
    if (!preparesAtCopy) prepare();
    stats = {};
    stats.worldScale = drawn.y / full.y;
    delivery = {};
    ResetState();
    std::erase_if(framebuffers, [](const auto& entry) { return entry.first.expired(); });

    // A rehearsal waits for a main camera to draw it.
    rehearsal = camera ? Global<Rehearsal>().TakeLists() : std::vector<DrawList>();
    const bool hadRehearsal = !rehearsal.empty();
    if (!rehearsal.empty()) RehearseInTexture(rehearsal);

    PaintTextureCameras();

    if (!camera) {
        BindOutput(output, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (!copied && outputHasDepth) {
        BindOutput(output, width, height);
        PaintView(*camera, full);
    } else if (!copied) {
        // The interface is painted over the world's own picture, which costs it the same, and the whole is copied at
        // the end: a copy waits for the pixels that it reads, and the interface's are then sent while the world's
        // are still being filled.
        const Framebuffer& world = FramebufferOf(Intermediate(width, height), samples);
        world.Bind();
        PaintView(*camera, full);
        delivery = {&world, output};
    } else {
        const Framebuffer& framebuffer = FramebufferOf(Intermediate(width, height), samples);
        framebuffer.Bind();
        glViewport(0, 0, ToInt(drawn.x), ToInt(drawn.y));
        PaintView(*camera, drawn);
        if (preparesAtCopy) prepare();
        framebuffer.Resolve();
        if (scaler && samples == 1 && camera->grey <= 0 && drawn != full) {
            // Then the interface is painted over the world's own picture, as over a world drawn in full.
            ScaleUp(framebuffer, drawn);
            delivery = {&framebuffer, output};
        } else {
            BindOutput(output, width, height);
            Composite(*camera, drawn);
        }
    }
    // The driver prepares the scaling at its first use; the loading screen is the time for that.
    if (camera && hadRehearsal) RehearseUpscale(*camera, output, full);
    if (delivery.picture) delivery.picture->Bind();
}

void FramePainter::PaintTextureCameras() {
    for (const Camera* camera : Global<RenderScene>().cameras) {
        if (!camera->target) continue;
        DrawList list = Global<RenderScene>().Collect(*camera);
        if (!pictures.Changes(*camera, list, ViewOf(*camera).lighting)) continue;
        const Framebuffer& framebuffer = FramebufferOf(camera->target, camera->clears ? samples : 1);
        framebuffer.Bind();
        PaintList(ViewOf(*camera), std::move(list));
        framebuffer.Resolve();
        camera->target->Drawn();
    }
}

void FramePainter::Deliver() {
    if (!delivery.picture) return;
    BindOutput(delivery.output, delivery.picture->Width(), delivery.picture->Height());
    delivery.picture->CopyToBound();
    delivery = {};
}

const TexturePtr& FramePainter::Intermediate(int width, int height) {
    if (!intermediate || intermediate->Width() != width || intermediate->Height() != height) {
        intermediate = Texture::Target(width, height);
    }
    return intermediate;
}

Framebuffer& FramePainter::FramebufferOf(const TexturePtr& target, int sampleCount, bool depthAndStencil) {
    std::unique_ptr<Framebuffer>& framebuffer = framebuffers[target];
    if (!framebuffer || framebuffer->Samples() != sampleCount || framebuffer->HasDepth() != depthAndStencil) {
        framebuffer = std::make_unique<Framebuffer>(*target, sampleCount, depthAndStencil);
    }
    return *framebuffer;
}

void FramePainter::BindOutput(const TexturePtr& output, int width, int height) {
    if (output) {
        FramebufferOf(output, 1, outputHasDepth).Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
}

FramePainter::View FramePainter::ViewOf(const Camera& camera) {
    return {static_cast<bool>(camera.target), camera.lighting.value_or(Global<Lighting>()), camera.background,
            camera.clears, camera.PixelSize()};
}

// Into a picture of its own, which no one sees, as a window's model is drawn.
void FramePainter::RehearseInTexture(const std::vector<DrawList>& lists) {
    constexpr int kPixels = 8;
    if (!rehearsalTarget) rehearsalTarget = Texture::Target(kPixels, kPixels);
    const Framebuffer& framebuffer = FramebufferOf(rehearsalTarget, samples);
    framebuffer.Bind();
    for (const DrawList& list : lists) PaintList({true, Global<Lighting>(), kClear, true, Vec2(kPixels)}, list);
    framebuffer.Resolve();
}

void FramePainter::PaintView(const Camera& camera, Vec2 pixelSize) {
    View view = ViewOf(camera);
    view.pixelSize = pixelSize;
    if (!camera.target)
        for (DrawList& unseen : std::exchange(rehearsal, {})) PaintList(view, std::move(unseen));
    PaintList(view, Global<RenderScene>().Collect(camera));
}

void FramePainter::PaintList(const View& view, DrawList list) {
    std::ranges::stable_sort(list.batches, {}, &EffectBatch::stage);
    Lighting lighting = view.lighting;
    if (view.toTexture) {
        // Upside down, so that the top row comes first as in every other texture.
        list.eye.viewProjection = glm::scale(Mat4(1), {1, -1, 1}) * list.eye.viewProjection;
        lighting.vignette = 0;
    }
    glFrontFace(view.toTexture ? GL_CCW : GL_CW);
    if (!view.toTexture) stats.lights += static_cast<int>(list.lights.size());

    const Color& background = view.background;
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glDepthMask(true);
    glStencilMask(kAllBits);
    glClearStencil(0);
    constexpr GLbitfield kDepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClear(view.clears || !view.toTexture ? GL_COLOR_BUFFER_BIT | kDepthAndStencil : kDepthAndStencil);
    // A clear of the whole picture is quicker than one of a part; the drawing keeps to the part.
    const glm::ivec2 part = view.pixelSize;
    glScissor(0, 0, part.x, part.y);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);

    meshes.Prepare(list, lighting, view.pixelSize);
    // Characters go first, so that the depth test spares the scenery they hide, and each marks in the stencil where it
    // is seen; scenery in front of one takes the mark back. What lies on the ground keeps to the unmarked pixels, so
    // that no shadow or sign covers a character's feet. The glow of one seen through walls keeps off only its own
    // pixels: it shows through scenery and through the bodies of others, a keeper's too. A foe's glow keeps off the
    // hero's pixels as well, so that the hero in front of the keeper is never tinted by it. Most bodies that burn away
    // come after the ground marks, without the stencil, so that the driver skips their hidden pixels.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    meshes.DrawCharacters(kCharacterSeen, kCharacterSeen | kKeptSeen, kCharacterSeen | kFoeSeen);
    glStencilFunc(GL_ALWAYS, 0, kAllBits);
    meshes.Draw(MeshPass::Stage::Scenery);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, 0, kCharacterSeen);
    effects.Draw(list, EffectStage::GroundMark, EffectStage::GroundGlow);
    glDisable(GL_STENCIL_TEST);
    meshes.Draw(MeshPass::Stage::Burning);
    glEnable(GL_STENCIL_TEST);
    meshes.DrawSilhouettes(kKeptSeen, kKeptSeen | kFoeSeen);
    glDisable(GL_STENCIL_TEST);
    effects.Draw(list, EffectStage::Solid, EffectStage::Solid);
    meshes.Draw(MeshPass::Stage::Blended);
    effects.Draw(list, EffectStage::Smoke, EffectStage::Glow);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void FramePainter::Composite(const Camera& camera, Vec2 drawn) {
    const Vec2 full(intermediate->Width(), intermediate->Height());
    if (drawn == full && camera.grey <= 0) {
        // Smoothed, or drawn apart for an output without depth: the driver's own copy, as plain as a copy can be.
        FramebufferOf(intermediate, samples).CopyToBound();
        return;
    }
    Copy(drawn == full ? composite : camera.grey > 0 ? greyUpscale : upscale, camera, drawn);
}

void FramePainter::Copy(const gl::Program& program, const Camera& camera, Vec2 drawn) {
    const Vec2 full(intermediate->Width(), intermediate->Height());
    glDisable(GL_BLEND);
    program.Use();
    // The window's first and last pixel centres fall on those of the drawn part.
    const Vec2 ratio = (drawn - 1.0f) / glm::max(full - 1.0f, Vec2(1));
    const Vec2 origin = (0.5f - 0.5f * ratio) / full;
    glUniform4f(program.Uniform("drawn"), origin.x, origin.y, ratio.x, ratio.y);
    if (&program != &upscale) {
        glUniform3f(program.Uniform("grey"), std::clamp(camera.grey, 0.0f, 1.0f), camera.greyRampOffset,
                    camera.greyRamp ? 1 : 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (camera.greyRamp ? camera.greyRamp : white)->GlName());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, intermediate->GlName());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FramePainter::ScaleUpOnProcessor(int threads) {
    scaler = std::make_unique<PictureScaler>(threads);
}

// The read waits for the world's pixels, as the driver's copy would. The scaled rows are sent back in runs as they are
// done, while the scaler's threads go on with the rest.
void FramePainter::ScaleUp(const Framebuffer& world, Vec2 drawn) {
    const int width = world.Width(), height = world.Height();
    const int drawnWidth = ToInt(drawn.x), drawnHeight = ToInt(drawn.y);
    const auto row = static_cast<std::size_t>(width) * 4;
    drawnPixels.resize(static_cast<std::size_t>(drawnWidth) * static_cast<std::size_t>(drawnHeight) * 4);
    scaledPixels.resize(row * static_cast<std::size_t>(height));
    world.Bind();
    glReadPixels(0, 0, drawnWidth, drawnHeight, GL_RGBA, GL_UNSIGNED_BYTE, drawnPixels.data());
    glBindTexture(GL_TEXTURE_2D, intermediate->GlName());
    scaler->Scale(drawnPixels.data(), drawnWidth, drawnHeight, scaledPixels.data(), width, height,
                  [&](int first, int end) {
                      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                                      scaledPixels.data() + row * static_cast<std::size_t>(first));
                  });
}

void FramePainter::RehearseUpscale(const Camera& camera, const TexturePtr& output, Vec2 full) {
    const Framebuffer& world = FramebufferOf(Intermediate(ToInt(full.x), ToInt(full.y)), samples);
    BindOutput(output, ToInt(full.x), ToInt(full.y));
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const gl::Program* program : {&upscale, &greyUpscale}) Copy(*program, camera, full - 1.0f);
    Copy(composite, camera, full);
    world.CopyToBound();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace ember
