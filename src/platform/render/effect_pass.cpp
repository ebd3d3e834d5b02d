/*
 * Draws those batches of a DrawList whose stage lies in a given range, in the order in which the
 * list holds them. The public Draw hands the camera to three programs, built from the same two
 * sources with different defines, and sets the state that the batches share. The private Draw then
 * picks a program for each batch, sets depth writes and culling, and sends vertices and indices
 * through one pair of buffers that every batch overwrites. `inUse` carries the current program
 * from batch to batch, so that it is switched only on a change. Blending is turned on without
 * choosing a blend function: the one in force applies, and the shaders put out premultiplied
 * colour.
 */
#include "platform/render/effect_pass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <utility>

#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace ember {
namespace {

// `position.w` is the vertex's lift. Only the depth comes from the point moved towards the camera;
// multiplying by the vertex's own w undoes the coming division, so its place on the screen stays
// the same. A lifted depth of 0.9 at w = 10 is written as 9. If the lifted point would lie before
// the near plane, the vertex keeps its own depth and is not clipped for its lift.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float hot;
uniform mat4 viewProjection;
uniform vec3 forward;
out vec4 shade;
out vec3 texel;
out vec3 seen;
void main() {
    gl_Position = viewProjection * vec4(position.xyz, 1.0);
    seen = gl_Position.xyw;
    vec4 lifted = viewProjection * vec4(position.xyz - forward * position.w, 1.0);
    if (lifted.z > -lifted.w) gl_Position.z = lifted.z / lifted.w * gl_Position.w;
    shade = color;
    texel = vec3(uv, hot);
}
)";

// Batches that do not give way to the body kept in sight are drawn by a program without the veil, which a software
// rasteriser would otherwise work out for every pixel, even where it changes nothing.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
in vec3 texel;
out vec4 pixel;
uniform sampler2D sprite;
#if !GIVES_WAY
float Share() {
    return 1.0;
}
#else
in vec3 seen;
uniform vec4 sightAxis;
uniform vec3 sightShape;

// A veil where it lies in front of the body kept in sight; nothing changes elsewhere, or with no depth given.
float Share() {
    if (sightShape.z <= 0.0 || seen.z > sightShape.z + 0.6) return 1.0;
    vec2 scale = vec2(sightShape.y, 1.0);
    vec2 at = seen.xy / seen.z * scale, from = sightAxis.xy * scale, along = sightAxis.zw * scale - from;
    float t = clamp(dot(at - from, along) / max(dot(along, along), 1e-6), 0.0, 1.0);
    float off = length(at - from - along * t);
    return mix(0.1, 1.0, smoothstep(sightShape.x, sightShape.x * 1.8, off));
}
#endif

void main() {
#if BLOB
    // The soft spot of a blob shadow, worked out here rather than read from its picture: a software rasteriser pays
    // more for a texture read than for the sum.
    vec4 sampled = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.25, 1.0, length(texel.xy * 2.0 - 1.0)));
#else
    vec4 sampled = texture(sprite, texel.xy);
#endif
    pixel = vec4(shade.rgb * sampled.rgb + texel.z * sampled.a * sampled.a * sampled.a, shade.a) * sampled.a * Share();
}
)";

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Types other than float
// are normalised, so a byte of 255 reaches the shader as 1.0.
void Attribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(EffectVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

// Needs a current GL context, as does the destructor. The texture, the statistics and the pacer
// are held by reference and must outlive the pass.
EffectPass::EffectPass(Texture& white, DrawStats& stats, FlushPacer& pacer)
    : white(white),
      stats(stats),
      pacer(pacer),
      blobShadow(Texture::Load(kBlobShadowPicture).get()),
      plain(kVertexShader, std::string("#define GIVES_WAY 0\n#define BLOB 0\n") + kFragmentShader),
      givingWay(kVertexShader, std::string("#define GIVES_WAY 1\n#define BLOB 0\n") + kFragmentShader),
      blob(kVertexShader, std::string("#define GIVES_WAY 0\n#define BLOB 1\n") + kFragmentShader) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, which is why Draw does not repeat it. It does not
    // remember GL_ARRAY_BUFFER, which Draw has to bind again before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Four floats from a Vec3: the fourth is `lift`, which must stay right behind `position` in
    // EffectVertex.
    Attribute(0, 4, GL_FLOAT, offsetof(EffectVertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(EffectVertex, uv));
    // Packed puts red in the lowest byte, which comes first in memory on a little-endian machine,
    // so the shader gets the bytes as r, g, b, a.
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, ink.premultiplied));
    Attribute(3, 1, GL_FLOAT, offsetof(EffectVertex, ink.hot));
    glBindVertexArray(0);
}

EffectPass::~EffectPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

void EffectPass::Draw(const DrawList& list, EffectStage first, EffectStage last) {
    // Uniforms belong to a program, so each one needs the camera for itself, and it must be in use
    // to take it. `plain` comes last and so is still in use after the loop, as `inUse` then says;
    // the two must change together.
    for (const gl::Program* program : {&givingWay, &blob, &plain}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("viewProjection"), 1, false, glm::value_ptr(list.eye.viewProjection));
        glUniform3fv(program->Uniform("forward"), 1, glm::value_ptr(list.eye.forward));
    }
    inUse = &plain;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glCullFace(GL_BACK);
    for (const EffectBatch& batch : list.batches) {
        if (batch.stage >= first && batch.stage <= last && !batch.indices.empty()) Draw(batch, list.sight);
    }
}

void EffectPass::Draw(const EffectBatch& batch, const std::optional<Sight>& sight) {
    // Without a body in sight, a batch that would give way is drawn by one of the cheaper
    // programs.
    const bool givesWay = batch.givesWay && sight && sight->depth > 0;
    // The veil goes first: a blob shadow that gives way is read from its picture, as `givingWay`
    // is built without the computed spot.
    const bool drawnBlob = !givesWay && batch.texture == blobShadow;
    const gl::Program& program = givesWay ? givingWay : drawnBlob ? blob : plain;
    // The exchange records the new program and returns the old one for the comparison in a single
    // step.
    if (&program != std::exchange(inUse, &program)) program.Use();
    if (givesWay) {
        // The axis runs from the first pair to the second. With a radius of 0.2 and a depth of 5,
        // pixels up to 5.6 ahead keep a tenth of their strength within 0.2 of the axis and regain
        // all of it at 0.36.
        glUniform4f(program.Uniform("sightAxis"), sight->from.x, sight->from.y, sight->to.x, sight->to.y);
        glUniform3f(program.Uniform("sightShape"), sight->radius, sight->aspect, sight->depth);
    }
    const bool solid = batch.stage == EffectStage::Solid;
    // Solid batches hide what is drawn behind them later, while the others only test depth and
    // show both their sides. Both settings are made for each batch and not put back after the
    // last.
    glDepthMask(solid);
    solid ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    // A blob shadow's picture is never made: its program works it out.
    if (!drawnBlob) glBindTexture(GL_TEXTURE_2D, (batch.texture ? *batch.texture : white).GlName());
    // Replaces the whole store instead of writing into it, so the driver need not wait for an
    // earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(EffectVertex), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indices.size() * sizeof(std::uint32_t), batch.indices.data(),
                 GL_STREAM_DRAW);
    // The null pointer is an offset of 0 into the index buffer that the vertex array holds.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    pacer.Drew(static_cast<int>(batch.indices.size() / 3));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.indices.size() / 3);
    stats.effectTriangles += static_cast<int>(batch.indices.size() / 3);
    stats.uploadedBytes +=
        static_cast<long>(batch.vertices.size() * sizeof(EffectVertex) + batch.indices.size() * sizeof(std::uint32_t));
}

}  // namespace ember
