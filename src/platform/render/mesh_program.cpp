/*
 * Builds the GLSL program for one combination of feature bits. The bits become preprocessor lines,
 * put in front of one vertex and one fragment source, so a combination holds just the code it
 * needs. The vertex stage poses, places, lights and fogs each vertex and hands on a colour already
 * multiplied by opacity; the fragment stage applies textures, burns holes and darkens the screen
 * edge. The shaders index `frame` and `values` by plain numbers, which must stay in step with the
 * enums `FrameValue` and `MeshValue`.
 */
#include "platform/render/mesh_program.h"

#include <fmt/format.h>

#include <string>

#include "platform/render/mesh_buffers.h"
#include "platform/render/mesh_renderer.h"

namespace ember {
namespace {

// All light is worked out per vertex; the fragment shader only adds textures and the darkened screen edge.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 bakedLight;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec3 skin;

uniform mat4 viewProjection;
uniform mat4 world;
uniform vec4 frame[9];
uniform vec4 values[5 + 2 * LIGHTS];
#if CLIPPED
uniform vec4 clipPlane;
#endif
#define EYE frame[0].xyz
#define AMBIENT frame[1].rgb
#define SKY frame[2].rgb
#define GROUND frame[3].rgb
#define SUN frame[4].rgb
#define RIM frame[5].rgb
#define TOWARDS_SUN frame[6].xyz
#define FOG frame[7].rgb
#define FOG_RANGE frame[8].xy
#define COLOR values[0]
#define WASH values[1]
#define EDGE_GLOW values[2]
#define UV_TRANSFORM values[3]
#define BLENDING values[4]

LIT out vec4 shade;
#if TEXTURED || SPLAT_MAP
LIT out vec3 untextured;
#endif
#if TEXTURED || SPLAT_MAP || DISSOLVES
out vec2 texel;
#endif

#if SKINNED
uniform vec4 bones[3 * MAX_BONES];
mat3x4 Bone(float index) {
    int row = 3 * int(index);
    return mat3x4(bones[row], bones[row + 1], bones[row + 2]);
}
#endif

// Bends what is brighter than the knee towards white instead of clipping it, so that torchlight keeps its hue.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.75, 0.0);
    return min(c, 0.75) + over / (1.0 + 2.6 * over);
}

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 n = normal;
#if SKINNED
    mat3x4 bone = Bone(skin.x);
#if BLENDS_BONES
    float weight = skin.z / 255.0;
    bone = bone * weight + Bone(skin.y) * (1.0 - weight);
#endif
    local.xyz = local * bone;
    n = vec4(n, 0.0) * bone;
#endif
    vec3 place = (world * local).xyz;
    gl_Position = viewProjection * vec4(place, 1.0);
#if CLIPPED
    gl_ClipDistance[0] = dot(vec4(place, 1.0), clipPlane);
#endif
    n = normalize(mat3(world) * n);

#if PROJECTED_UV
#if BAKED_LIGHT
    vec3 source = place, axis = abs(n);
#else
    vec3 source = position, axis = abs(normal);
#endif
    texel = axis.y > 0.6 ? source.xz : vec2(axis.x > axis.z ? source.z : source.x, -source.y);
    texel = texel * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
#elif TEXTURED || SPLAT_MAP || DISSOLVES
    texel = uv * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
#endif

    vec3 albedo = paint.rgb;
#if TEXTURED
    albedo = mix(albedo, vec3(0.8 + 0.5 * dot(albedo, vec3(0.33))), BLENDING.z);
#endif
    albedo *= COLOR.rgb;
    vec3 added = vec3(0.0);
    float opacity = BLENDING.x;

#if UNLIT
    vec3 lit = albedo;
    opacity *= mix(1.0, paint.a, BLENDING.w);
#else
    float sunward = dot(n, TOWARDS_SUN);
#if BAKED_LIGHT
    vec3 light = bakedLight * bakedLight * BRIGHTEST_LIGHT * (0.76 + 0.32 * sunward) * AMBIENT;
#else
    vec3 light = (mix(GROUND, SKY, n.y * 0.5 + 0.5) + SUN * smoothstep(-0.1, 0.9, sunward)) * AMBIENT;
#endif
#if POINT_LIGHTS && GATHERED_LIGHTS
    light += max(values[5].rgb + mat3(values[6].xyz, values[7].xyz, values[8].xyz) * n, 0.0);
#elif POINT_LIGHTS
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 towards = values[5 + i].xyz - place;
        float distanceSquared = dot(towards, towards) + 0.01;
        float reach = max(1.0 - distanceSquared * values[5 + i].w, 0.0);
        float facing = max(0.35 + 0.65 * dot(n, towards) * inversesqrt(distanceSquared), 0.0);
        light += values[5 + LIGHTS + i].rgb * (reach * reach * facing);
    }
#endif
    vec3 lit = mix(albedo * 1.1, Shoulder(albedo * light), paint.a);

    float edge = 1.0 - clamp(dot(n, normalize(EYE - place)), 0.0, 0.999);
#if !BAKED_LIGHT
    added = RIM * AMBIENT * (edge * edge * edge * (0.6 + 0.4 * n.y));
#endif
    added += EDGE_GLOW.rgb * pow(edge, EDGE_GLOW.a);
    added += WASH.rgb * (WASH.a * (0.75 + 0.25 * sunward + 0.3 * edge));
    lit *= 1.0 - WASH.a;

    float fog = clamp(place.y * FOG_RANGE.x + FOG_RANGE.y, 0.0, 1.0) * paint.a;
    lit *= 1.0 - fog;
    added = mix(added, FOG, fog);
#endif

#if TEXTURED || SPLAT_MAP
    shade = vec4(lit, BLENDING.y) * opacity;
    untextured = added * opacity;
#else
    shade = vec4(lit + added, BLENDING.y) * opacity;
#endif
#if EDGE_PER_CORNER
    float darkened = Vignette(gl_Position.xy / gl_Position.w);
    shade.rgb *= darkened;
#if TEXTURED || SPLAT_MAP
    untextured *= darkened;
#endif
#endif
#if SILHOUETTE
    shade = EDGE_GLOW;
#endif
}
)";

// The darkened edge of the screen, from the centre's offset: -1 to 1 across the picture.
constexpr const char* kVignette = R"(
uniform vec3 vignette;  // 2 / the picture's size in pixels, and the strength
float Vignette(vec2 fromCentre) {
    float outward = dot(fromCentre, fromCentre);
    return 1.0 - vignette.z * outward * (0.36 + 0.07 * outward);
}
)";

// Light that a texture tints arrives in `shade`, while rim, glow, wash and fog arrive in
// `untextured` and are added after the texture, so a dark texel cannot dim them. When dissolving,
// `dissolve[1].z` is the threshold and `.w` the width of the glowing border. With 0.4 and 0.2, a
// pattern value of 0.39 is discarded, 0.45 shows the pure glow, 0.55 is half glow and half
// surface, and from 0.6 on the surface is plain. A silhouette overwrites the colour last, but
// keeps the holes.
constexpr const char* kFragmentShader = R"(
LIT in vec4 shade;
#if TEXTURED || SPLAT_MAP
LIT in vec3 untextured;
uniform sampler2D mainTexture;
#endif
#if TEXTURED || SPLAT_MAP || DISSOLVES
in vec2 texel;
#endif
#if SPLAT_MAP
uniform sampler2D splat0, splat1, splat2, splat3;
uniform vec2 splatScales[4];
#endif
#if DISSOLVES
uniform sampler2D pattern;
uniform vec4 dissolve[2];
#endif
out vec4 pixel;

void main() {
    pixel = shade;
#if SPLAT_MAP
#if SPLAT_WEIGHTS
    vec4 share = texture(mainTexture, texel);
#else
    vec4 share = vec4(1.0);
#endif
    vec3 ground = vec3(0.0);
    SPLAT_READS
    pixel.rgb = pixel.rgb * ground + untextured;
#elif TEXTURED
    vec4 sampled = texture(mainTexture, texel);
    pixel.rgb = pixel.rgb * sampled.rgb + untextured;
#if UNLIT
    pixel *= sampled.a;
#endif
#endif
#if DISSOLVES
    float left = texture(pattern, texel + dissolve[1].xy).r - dissolve[1].z;
    if (left < 0.0) discard;
    pixel.rgb = mix(dissolve[0].rgb * 1.4, pixel.rgb, smoothstep(0.5, 1.0, left / dissolve[1].w));
#endif
#if !EDGE_PER_CORNER
    pixel.rgb *= Vignette(gl_FragCoord.xy * vignette.xy - 1.0);
#endif
#if SILHOUETTE
    pixel = vec4(shade.rgb, 1.0) * 0.8;
#endif
}
)";

// Returns the text that goes before both stages. Both must get the same text, since it decides
// which values pass between them and whether these are `flat`. The order matters: macros first,
// then the extension, then the vignette function, which is the first real declaration.
std::string Defines(unsigned features) {
    // A feature that the shaders test with `#if` needs a row here, under the same spelling. The
    // bits of the splat layers have none, because they shape `SPLAT_READS` instead.
    constexpr std::pair<unsigned, const char*> kNames[] = {{kBakedLight, "BAKED_LIGHT"},
                                                           {kPointLights, "POINT_LIGHTS"},
                                                           {kSkinned, "SKINNED"},
                                                           {kBlendsBones, "BLENDS_BONES"},
                                                           {kTextured, "TEXTURED"},
                                                           {kProjectedUv, "PROJECTED_UV"},
                                                           {kSplatMap, "SPLAT_MAP"},
                                                           {kDissolves, "DISSOLVES"},
                                                           {kUnlit, "UNLIT"},
                                                           {kSilhouette, "SILHOUETTE"},
                                                           {kFlat, "FLAT"},
                                                           {kSmallFaces, "SMALL_FACES"},
                                                           {kClipped, "CLIPPED"},
                                                           {kSplatWeights, "SPLAT_WEIGHTS"}};
    // `LIGHTS` sizes the `values` array: with 4 lights it is 5 + 2 * 4 = 13 entries, which equals
    // `kMeshValueCount`. The fixed decimal keeps the brightest light a float literal, as GLSL ES
    // does not turn an int into a float; a value with more than one decimal would reach the shader
    // rounded.
    std::string text = fmt::format("#define LIGHTS {}\n#define MAX_BONES {}\n#define BRIGHTEST_LIGHT {:.1f}\n",
                                   kLightsPerMesh, SkinnedRenderer::kMaxBones, MeshBuffers::kBrightestLight);
    // An absent feature is written as 0 and not left out, because GLSL does not take an undefined
    // name in `#if` as 0.
    for (const auto& [feature, name] : kNames) text += fmt::format("#define {} {}\n", name, features & feature ? 1 : 0);
    // A splat map reads only the layers it was made for, each weighted by its channel of the shares.
    text += "#define SPLAT_READS";
    // A layer keeps its own sampler, scale and channel whichever others are missing. Layers 0 and
    // 2 give a read of `splat0` times `share.r`, then one of `splat2` times `share.b`. All reads
    // stay on one line, since a macro ends with its line.
    for (int i = 0; i < kSplatLayerCount; ++i)
        if (features & (kSplatLayer0 << i))
            text +=
                fmt::format(" ground += texture(splat{0}, texel * splatScales[{0}]).rgb * share.{1};", i, "rgba"[i]);
    // Ends the macro; without it the next `#define` would be swallowed into `SPLAT_READS`.
    text += "\n";
    // How the light of the corners spreads over a triangle.
    text += features & kFlat ? "#define LIT flat\n" : "#define LIT\n";
    // Where faces are small on the screen, their corners say how dark the screen's edge makes them, and their pixels
    // are spared the sum: a face lit as a whole that takes no texture, or any face of a mesh whose faces are all small.
    // A dissolving edge glows after the darkening, so it takes it per pixel.
    const bool small = (features & kSmallFaces) || ((features & kFlat) && !(features & (kTextured | kSplatMap)));
    // `kFlat` alone gives true, `kFlat` with `kTextured` gives false unless `kSmallFaces` is set
    // too, and `kDissolves` always gives false. Exactly one stage applies the darkening, so it is
    // never taken twice.
    const bool perCorner = small && !(features & kDissolves);
    // Gathered light lies in `values[5]` to `values[8]`, the slots that otherwise hold the places
    // of the lights. Whoever fills them must therefore choose by `GathersLights` as well.
    text += fmt::format("#define GATHERED_LIGHTS {}\n", GathersLights(features) ? 1 : 0);
    // GLSL ES wants extension lines before any declaration, so this must stay ahead of
    // `kVignette`.
    if (features & kClipped) text += "#extension GL_EXT_clip_cull_distance : require\n";
    return text + fmt::format("#define EDGE_PER_CORNER {}\n", perCorner ? 1 : 0) + kVignette;
}

}  // namespace

// `program` is declared first in the struct and so is built before the locations are asked of it.
// A combination lacks some of these uniforms, such as `bones` without `kSkinned`; OpenGL's
// location for a missing one is -1, and setting that does nothing.
MeshProgram::MeshProgram(unsigned features)
    : program(Defines(features) + kVertexShader, Defines(features) + kFragmentShader),
      viewProjection(program.Uniform("viewProjection")),
      frame(program.Uniform("frame")),
      vignette(program.Uniform("vignette")),
      world(program.Uniform("world")),
      values(program.Uniform("values")),
      bones(program.Uniform("bones")),
      splatScales(program.Uniform("splatScales")),
      dissolve(program.Uniform("dissolve")),
      clipPlane(program.Uniform("clipPlane")) {
    // `glUniform1i` writes to the current program, so this one is made current first, and it stays
    // so after construction. The units are set once because a program keeps its uniforms.
    program.Use();
    glUniform1i(program.Uniform("pattern"), 1);
    // `splat0` to `splat3` read units 1 to 4, while `mainTexture` stays on unit 0, where samplers
    // start. Unit 1 is shared with `pattern`, so one draw cannot give the two different textures.
    for (int i = 0; i < kSplatLayerCount; ++i) glUniform1i(program.Uniform(fmt::format("splat{}", i).c_str()), 1 + i);
}

}  // namespace ember
