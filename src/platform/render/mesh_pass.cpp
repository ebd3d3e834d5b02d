#include "platform/render/mesh_pass.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/mesh_renderer.h"

namespace ember {
namespace {

static_assert(std::tuple_size_v<decltype(Material::splats)> == kSplatLayerCount);

constexpr Vec4 kHeroFlashWash{1.0f, 0.22f, 0.16f, 0.62f};
constexpr Vec4 kColdWash{0.3f, 0.62f, 1.0f, 0.5f};
// A struck body keeps more than half of its own colours, so that a keeper under a rain of blows still reads as itself.
constexpr float kFlashStrength = 0.45f;
constexpr float kFlashGain = 1.25f;

bool IsEffectShader(Shader shader) {
    return shader == Shader::Tint || shader == Shader::Additive;
}

const TextureSlot& UvSource(const Material& material) {
    if (material.shader == Shader::Splat) return material.control;
    return material.shader == Shader::Dissolve && !material.main.texture ? material.dissolve : material.main;
}

// The layers a splat map's program reads (`kSplatLayers`): those that have a texture, as the weights share them out, or
// without the weights the one layer that covers the whole; none where neither holds.
unsigned SplatLayers(const Material& material) {
    unsigned layers = 0;
    for (std::size_t i = 0; i < material.splats.size(); ++i)
        if (material.splats[i].texture) layers |= kSplatLayer0 << i;
    if (material.control.texture || std::popcount(layers) == 1) return layers;
    return 0;
}

// What a scenery mesh's pixels read most, by which it is drawn beside those that read the same.
const TexturePtr& SurfaceOf(const Material& material) {
    if (material.shader == Shader::Splat && !material.control.texture) {
        for (const TextureSlot& layer : material.splats)
            if (layer.texture) return layer.texture;
    }
    return UvSource(material).texture;
}

unsigned FeaturesOf(const MeshDraw& draw) {
    const Mesh& mesh = *draw.mesh;
    const Material& material = *draw.material;
    unsigned features = 0;
    if (const unsigned layers = SplatLayers(material); material.shader == Shader::Splat && layers != 0) {
        features |= kSplatMap | layers;
        if (material.control.texture) features |= kSplatWeights;
    } else if (material.main.texture) {
        features |= kTextured;
    }
    if (material.shader == Shader::Dissolve) features |= kDissolves;
    if (features != 0 && mesh.uvs.empty()) features |= kProjectedUv;
    if (material.shader == Shader::Unlit || IsEffectShader(material.shader)) {
        features |= kUnlit;
    } else if (!mesh.colors.empty()) {
        features |= kBakedLight;
    }
    if (!draw.bones.empty()) features |= mesh.Buffers().BlendsBones() ? kSkinned | kBlendsBones : kSkinned;
    if (mesh.flat) features |= kFlat;
    if (draw.clip && gl::ClipsAgainstPlanes()) features |= kClipped;
    // Only the level's own meshes, with their baked light, are sure to be seen from afar, so that a small face stays
    // small on the screen. A face lit as a whole takes the screen's darkened edge from its corners anyway, and a
    // dissolving one never does.
    const bool perCornerAnyway = mesh.flat && !(features & (kTextured | kSplatMap));
    if ((features & kBakedLight) && !perCornerAnyway && !(features & kDissolves) && mesh.LongestEdge() <= kSmallFace)
        features |= kSmallFaces;
    return features;
}

void Describe(const Material& material, Vec4* values) {
    const TextureSlot& slot = UvSource(material);
    const float covers = material.main.texture ? material.main.texture->Options().covers : 0;
    values[kColor] = material.color.Rgba();
    values[kEdgeGlow] = {0, 0, 0, 1};
    values[kUvTransform] = {slot.scale, slot.offset};
    values[kBlending] = {1, 1, covers, 0};
    switch (material.shader) {
        case Shader::Rim: values[kEdgeGlow] = {material.rimColor.Rgb(), material.rimPower * 1.2f}; break;
        case Shader::Flash:
            values[kWash] = {material.hitColor.Rgb() * kFlashGain,
                             kFlashStrength * glm::clamp(material.hitStrength, 0.0f, 1.0f)};
            break;
        case Shader::HeroFlash:
            values[kWash] = kHeroFlashWash * Vec4(1, 1, 1, glm::clamp(material.hitStrength, 0.0f, 1.0f));
            break;
        case Shader::Cold: values[kWash] = kColdWash; break;
        case Shader::Fade: values[kBlending].x = glm::clamp(material.alpha, 0.0f, 1.0f); break;
        case Shader::Tint:
        case Shader::Additive:
            values[kColor] *= material.tint.Rgba();
            values[kBlending] = {values[kColor].a * material.alpha, material.shader == Shader::Tint ? 1 : 0, 0, 1};
            break;
        default: break;
    }
}

// Where a box may show in the picture, x and y from -1 to 1; everywhere when it reaches behind the eye.
Bounds ScreenBox(const Bounds& box, const Mat4& viewProjection) {
    Bounds screen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 clip = viewProjection * Vec4(point, 1);
        if (clip.w <= 0) return {Vec3(-INFINITY, -INFINITY, 0), Vec3(INFINITY, INFINITY, 0)};
        screen.Include(Vec3(Vec2(clip) / clip.w, 0));
    }
    return screen;
}

void SendBones(const MeshProgram& program, std::span<const Mat4> bones) {
    Vec4 rows[3 * SkinnedRenderer::kMaxBones];
    const int count = std::min(static_cast<int>(bones.size()), SkinnedRenderer::kMaxBones);
    for (int i = 0; i < count; ++i) {
        const Mat4 transposed = glm::transpose(bones[i]);
        for (int row = 0; row < 3; ++row) rows[3 * i + row] = transposed[row];
    }
    glUniform4fv(program.bones, 3 * count, glm::value_ptr(rows[0]));
}

}  // namespace

void MeshPass::Prepare(const DrawList& drawList, const Lighting& lighting, Vec2 pixelSize) {
    list = &drawList;
    const float fogDepth = std::max(lighting.fogTop - lighting.fogBottom, 0.01f);
    frame[kEye] = {list->eye.position, 1};
    frame[kAmbient] = lighting.ambient.Rgba();
    frame[kSky] = lighting.sky.Rgba();
    frame[kGround] = lighting.ground.Rgba();
    frame[kSun] = lighting.sun.Rgba();
    frame[kRim] = lighting.rim.Rgba();
    frame[kTowardsSun] = {glm::normalize(lighting.towardsSun), 0};
    frame[kFog] = lighting.fog.Rgba();
    frame[kFogRange] = {-1 / fogDepth, lighting.fogTop / fogDepth, 0, 0};
    vignette = {2.0f / pixelSize, lighting.vignette};

    jobs.clear();
    for (const MeshDraw& draw : list->meshes) jobs.push_back(Plan(draw));
    PutOffBurning();
    // Opaque meshes go from near to far, a program at a time, so that hidden pixels are not shaded; blended ones the
    // other way. Meshes of small faces come first: those of large ones are mostly the depths, seen past the rest.
    // Scenery of one program goes a texture at a time, since the driver takes a changed texture dearly on the drawing
    // thread and the depth test spares as much. A clipped mesh goes beside its unclipped kind, still before the depths.
    // Their places are sorted rather than the jobs, which are large; jobs alike keep the list's order.
    places.clear();
    for (std::uint32_t i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        const bool blended = job.stage == Stage::Blended;
        const unsigned kind = blended ? 0 : (job.features & ~kClipped) ^ kSmallFaces;
        places.push_back({kind, job.features & kClipped, job.surface, blended ? -job.depth : job.depth, i});
    }
    std::ranges::sort(places, {}, [](const Place& place) {
        return std::tuple(place.kind, place.clipped, place.surface, place.depth, place.job);
    });
    for (std::vector<const Job*>& stage : staged) stage.clear();
    seenThroughWalls.clear();
    for (const Place& place : places) {
        const Job& job = jobs[place.job];
        staged.at(static_cast<std::size_t>(job.stage)).push_back(&job);
        if (job.stage != Stage::Blended && job.draw->material->seenThroughWalls) seenThroughWalls.push_back(&job);
    }
}

// A program that discards pixels and writes the stencil has the driver shade every pixel before testing its depth;
// without the stencil it tests first. So a body burning away is drawn after the ground marks with the stencil off:
// painted over what lies on the ground, it looks as if its mark had kept that off. It could not take back the mark
// of a body seen through walls drawn before it, so one that may cover such a body keeps its place among the others.
void MeshPass::PutOffBurning() {
    std::vector<Bounds> kept;
    for (const Job& job : jobs)
        if (job.stage == Stage::Characters && job.draw->material->seenThroughWalls)
            kept.push_back(ScreenBox(job.draw->bounds, list->eye.viewProjection));
    for (Job& job : jobs) {
        if (job.stage != Stage::Characters || !(job.features & kDissolves) || job.draw->material->seenThroughWalls)
            continue;
        const Bounds covered = ScreenBox(job.draw->bounds, list->eye.viewProjection);
        if (std::ranges::none_of(kept, [&](const Bounds& body) { return body.Intersects(covered); }))
            job.stage = Stage::Burning;
    }
}

MeshPass::Job MeshPass::Plan(const MeshDraw& draw) const {
    Job job{&draw, Stage::Scenery, FeaturesOf(draw), 0, 0, {}};
    job.depth = glm::dot(draw.bounds.Center() - list->eye.position, list->eye.forward);
    Describe(*draw.material, job.values);
    if (!(job.features & kUnlit) && ChooseLights(job)) job.features |= kPointLights;
    if ((job.features & kPointLights) && GathersLights(job.features)) GatherLights(job);
    if (IsEffectShader(draw.material->shader) || job.values[kBlending].x < 1) {
        job.stage = Stage::Blended;
    } else if ((job.features & kSkinned) || draw.material->seenThroughWalls) {
        // What the hero holds and wears is drawn with its body and marks the stencil as the body does, so that the
        // glow keeps off it: off a gun's front, where its own inner parts or the body behind it lie deeper.
        job.stage = Stage::Characters;
    } else if (const TexturePtr& texture = SurfaceOf(*draw.material)) {
        job.surface = texture->GlName();
    }
    return job;
}

bool MeshPass::ChooseLights(Job& job) const {
    float strengths[kLightsPerMesh] = {};
    const Bounds& bounds = job.draw->bounds;
    bool any = false;
    for (const LightDraw& light : list->lights) {
        const Vec3 gap = glm::clamp(light.position, bounds.min, bounds.max) - light.position;
        const float falloff = 1 / (light.range * light.range);
        const Vec3 color = job.features & kBakedLight ? light.colorOnBaked : light.color;
        const float strength = (1 - glm::dot(gap, gap) * falloff) * glm::length(color);
        const auto weakest = std::ranges::min_element(strengths) - strengths;
        if (strength <= strengths[weakest]) continue;
        strengths[weakest] = strength;
        job.values[kLightPlaces + weakest] = {light.position, falloff};
        job.values[kLightColors + weakest] = {color, 0};
        any = true;
    }
    return any;
}

// Each light as the vertices would weigh it at the middle of the character, where one facing it takes 0.35 + 0.65 of
// it and one turned away none: summed, that is a light from every side and a slope along the normal, which keeps
// lights of different colours from different sides apart.
void MeshPass::GatherLights(Job& job) {
    const Vec3 middle = job.draw->bounds.Center();
    Vec3 around(0);
    glm::mat3 slope(0);
    for (int i = 0; i < kLightsPerMesh; ++i) {
        const Vec4 place = job.values[kLightPlaces + i];
        const Vec3 color(job.values[kLightColors + i]);
        const Vec3 towards = Vec3(place) - middle;
        const float distanceSquared = glm::dot(towards, towards) + 0.01f;
        const float reach = std::max(1 - distanceSquared * place.w, 0.0f);
        const Vec3 light = color * (reach * reach);
        around += 0.35f * light;
        slope += glm::outerProduct(0.65f * light, towards / std::sqrt(distanceSquared));
    }
    job.values[kGatheredLight] = {around, 0};
    for (int axis = 0; axis < 3; ++axis) job.values[kGatheredSlope + axis] = {slope[axis], 0};
}

void MeshPass::Draw(Stage stage) {
    inUse = nullptr;
    bound = {};
    stage == Stage::Blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    for (const Job* planned : staged.at(static_cast<std::size_t>(stage))) {
        const Job& job = *planned;
        if (job.values[kBlending].x <= 0) continue;
        const bool effect = IsEffectShader(job.draw->material->shader);
        glDepthMask(!effect);
        effect ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        DrawJob(job, job.features);
    }
}

void MeshPass::DrawCharacters(GLint mark, GLint keptMark, GLint foeMark) {
    inUse = nullptr;
    bound = {};
    glDisable(GL_BLEND);
    glDepthMask(true);
    glEnable(GL_CULL_FACE);
    GLint marking = -1;
    for (const Job* planned : staged.at(static_cast<std::size_t>(Stage::Characters))) {
        const Job& job = *planned;
        if (job.values[kBlending].x <= 0) continue;
        const Material& material = *job.draw->material;
        const GLint wanted = !material.seenThroughWalls ? mark : material.foe ? foeMark : keptMark;
        if (wanted != marking) glStencilFunc(GL_ALWAYS, marking = wanted, 0xff);
        DrawJob(job, job.features);
    }
}

// Only where something already drawn is nearer; the stencil keeps it off the pixels where the body itself shows.
void MeshPass::DrawSilhouettes(GLuint keptBits, GLuint foeBits) {
    inUse = nullptr;
    bound = {};
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(false);
    glDepthFunc(GL_GREATER);
    for (const bool foes : {false, true}) {
        glStencilFunc(GL_EQUAL, 0, foes ? foeBits : keptBits);
        for (const Job* seenJob : seenThroughWalls) {
            const Job& job = *seenJob;
            const Material& material = *job.draw->material;
            if (material.foe != foes) continue;
            Job seen = job;
            seen.values[kEdgeGlow] = {material.silhouette.Rgb(), 1};
            DrawJob(seen, (job.features & (kSkinned | kBlendsBones)) | kUnlit | kSilhouette);
        }
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glDisable(GL_BLEND);
}

void MeshPass::DrawJob(const Job& job, unsigned features) {
    const MeshDraw& draw = *job.draw;
    const MeshProgram& program = Use(features);
    glCullFace(glm::determinant(glm::mat3(draw.world)) < 0 ? GL_FRONT : GL_BACK);
    glUniformMatrix4fv(program.world, 1, false, glm::value_ptr(draw.world));
    glUniform4fv(program.values, kMeshValueCount, glm::value_ptr(job.values[0]));
    if (features & kSkinned) SendBones(program, draw.bones);
    BindTextures(job, program);
    if ((features & kClipped) != 0 && draw.clip) {
        glUniform4fv(program.clipPlane, 1, glm::value_ptr(*draw.clip));
        glEnable(gl::kClipDistance0);
    }
    int triangles = draw.mesh->TriangleCount();
    if (draw.chosen) {
        stats.uploadedBytes += draw.mesh->Buffers().Draw(*draw.chosen);
        triangles = static_cast<int>(draw.chosen->size() / 3);
    } else {
        draw.mesh->Buffers().Draw();
    }
    if (features & kClipped) glDisable(gl::kClipDistance0);
    pacer.Drew(triangles);
    ++stats.drawCalls;
    stats.triangles += triangles;
    if (features & kSkinned) stats.characterTriangles += triangles;
    if (features & kPointLights) ++stats.litMeshes;
}

const MeshProgram& MeshPass::Use(unsigned features) {
    const MeshProgram& program = programs.try_emplace(features, features).first->second;
    if (&program == inUse) return program;
    inUse = &program;
    program.program.Use();
    glUniformMatrix4fv(program.viewProjection, 1, false, glm::value_ptr(list->eye.viewProjection));
    glUniform4fv(program.frame, kFrameValueCount, glm::value_ptr(frame[0]));
    glUniform3fv(program.vignette, 1, glm::value_ptr(vignette));
    return program;
}

void MeshPass::BindTextures(const Job& job, const MeshProgram& program) {
    const Material& material = *job.draw->material;
    if (job.features & kTextured) Bind(0, material.main.texture);
    if (job.features & kSplatMap) {
        if (job.features & kSplatWeights) Bind(0, material.control.texture);
        Vec2 scales[kSplatLayerCount];
        for (int i = 0; i < kSplatLayerCount; ++i) {
            if (job.features & (kSplatLayer0 << i)) Bind(1 + i, material.splats[i].texture);
            scales[i] = material.splats[i].scale;
        }
        glUniform2fv(program.splatScales, kSplatLayerCount, glm::value_ptr(scales[0]));
    }
    if (job.features & kDissolves) {
        Bind(1, material.dissolve.texture);
        const Vec4 values[] = {material.dissolveGlow.Rgba(),
                               {material.dissolve.offset, material.DissolveCut(), material.DissolveEdge()}};
        glUniform4fv(program.dissolve, 2, glm::value_ptr(values[0]));
    }
}

// A texture made on its first use is bound to the active unit, so that unit is chosen first.
void MeshPass::Bind(int unit, const TexturePtr& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const unsigned name = (texture ? *texture : white).GlName();
    if (bound.at(unit) == name) return;
    bound.at(unit) = name;
    ++stats.textureChanges;
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace ember
