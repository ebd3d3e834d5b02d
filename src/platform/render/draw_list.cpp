#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_access.hpp>

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace ember {
namespace {

// A glow also hides a little of what is behind it; purely added, it would lose its hue on snow and sand.
constexpr float kGlowCover = 0.3f;

// The nearest of a byte's steps to the share, halves upwards, as glm::packUnorm4x8 takes it, but without its call to
// the library's round for each channel, which the effects' thousands of corners a frame paid for on the drawing thread.
// What is cut off below a whole step is exact, and so is its test against a half.
std::uint32_t Byte(float share) {
    const float steps = glm::clamp(share, 0.0f, 1.0f) * 255.0f;
    const auto whole = static_cast<std::uint32_t>(steps);
    return whole + (steps - static_cast<float>(whole) >= 0.5f ? 1 : 0);
}

std::uint32_t Packed(Vec4 color) {
    return Byte(color.r) | Byte(color.g) << 8 | Byte(color.b) << 16 | Byte(color.a) << 24;
}

// Mipmap levels beyond the one a quad's middle would read: half a level to the nearest, 0.6 for a world drawn at two
// thirds, and the rest for a quad seen aslant.
constexpr float kMipmapSlack = 1.25f;
// Texels a pixel spans beyond which a quad is taken as seen edge on, and left whole.
constexpr float kTexelsUnknown = 1e6f;

}  // namespace

Ink Ink::Glow(Vec4 color, float hot) {
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return {Packed(Vec4(Vec3(color) * alpha, alpha * kGlowCover)), hot * alpha};
}

Ink Ink::Cover(Vec4 color) {
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return {Packed(Vec4(Vec3(color) * alpha, alpha)), 0};
}

Ink InkOf(const Material& material, Color color, float hot) {
    const Vec4 tinted = (color * material.tint).Rgba() * Vec4(1, 1, 1, material.alpha);
    return material.shader == Shader::Tint ? Ink::Cover(tinted) : Ink::Glow(tinted, hot);
}

void EffectBatch::AddQuad(Vec3 centre, Vec3 right, Vec3 up, float lift, Ink ink, Vec4 uvs) {
    const EffectVertex corners[] = {{centre - right + up, lift, {uvs.x, uvs.y}, ink},
                                    {centre - right - up, lift, {uvs.x, uvs.w}, ink},
                                    {centre + right + up, lift, {uvs.z, uvs.y}, ink},
                                    {centre + right - up, lift, {uvs.z, uvs.w}, ink}};
    AddBand(corners);
}

void EffectBatch::AddSprite(Vec3 centre, Vec3 right, Vec3 up, float lift, Ink ink, Vec2 spanned, Vec4 uvs) {
    const TextureReach* reach = texture ? texture->Reach() : nullptr;
    if (!reach) return AddQuad(centre, right, up, lift, ink, uvs);
    // What a texel of alpha 1/255 adds at most: the ink's colour, its heat and its cover, each times the alpha.
    const std::uint32_t packed = ink.premultiplied;
    const float brightest = static_cast<float>(std::max({packed & 255, packed >> 8 & 255, packed >> 16 & 255}));
    const float most = std::max(brightest / 255 + ink.hot, static_cast<float>(packed >> 24) / 255);
    if (static_cast<float>(reach->peak) * most < 0.5f) return;
    if (uvs != Vec4(0, 0, 1, 1) || spanned.x <= 0 || spanned.y <= 0) return AddQuad(centre, right, up, lift, ink, uvs);
    // The texels that may be left out are those under the highest step that keeps all of them under half a step.
    std::size_t step = 0;
    while (step + 1 < TextureReach::kSteps.size() &&
           static_cast<float>(TextureReach::kSteps[step + 1] - 1) * most < 0.5f)
        ++step;
    // The mipmap level it reads, and more: the nearest level to the texels a pixel spans, in a world drawn as small
    // as two thirds, where the texels spanned differ across the quad.
    const float texels =
        std::max(static_cast<float>(texture->Width()) / spanned.x, static_cast<float>(texture->Height()) / spanned.y) /
        2;
    if (!(texels > 0 && texels < kTexelsUnknown)) return AddQuad(centre, right, up, lift, ink, uvs);
    const int level = std::clamp(static_cast<int>(std::ceil(std::log2(texels) + kMipmapSlack)), 0,
                                 static_cast<int>(reach->levels.size()) - 1);
    const Vec4 box = reach->levels[level][step];
    // The texture runs from -right to +right across and from +up to -up down.
    AddQuad(centre + right * (box.x + box.z - 1) + up * (1 - box.y - box.w), right * (box.z - box.x),
            up * (box.w - box.y), lift, ink, box);
}

void EffectBatch::AddBand(std::span<const EffectVertex> edges) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), edges.begin(), edges.end());
    for (std::uint32_t i = first; i + 3 < vertices.size(); i += 2) {
        indices.insert(indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }
}

void EffectBatch::AddRibbon(std::span<const Knot> knots, Vec3 eye) {
    std::vector<EffectVertex> edges;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        const Vec3 along = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(glm::cross(Normalized(along), knot.position - eye)) * (knot.width / 2);
        edges.push_back({knot.position - side, knot.width / 2, {knot.u, 0}, knot.ink});
        edges.push_back({knot.position + side, knot.width / 2, {knot.u, 1}, knot.ink});
    }
    AddBand(edges);
}

Vec2 DrawList::PixelsSpanned(Vec3 place, Vec3 right, Vec3 up) const {
    const Mat4& projection = eye.viewProjection;
    const Vec4 centre = projection * Vec4(place, 1), across = projection * Vec4(place + right, 1),
               above = projection * Vec4(place + up, 1);
    if (coarseHeight <= 0 || centre.w <= 0 || across.w <= 0 || above.w <= 0) return Vec2(0);
    // The picture's width over its height, from the rows of the projection that give x and y.
    const float aspect = glm::length(Vec3(glm::row(projection, 1))) / glm::length(Vec3(glm::row(projection, 0)));
    const auto pixels = [&](Vec4 end) {
        const Vec2 moved = Vec2(end) / end.w - Vec2(centre) / centre.w;
        return glm::length(Vec2(moved.x * aspect, moved.y)) * coarseHeight / 2;
    };
    return {pixels(across), pixels(above)};
}

EffectBatch& DrawList::Batch(EffectStage stage, Texture* texture, bool givesWay) {
    for (EffectBatch& batch : batches) {
        if (batch.stage == stage && batch.texture == texture && batch.givesWay == givesWay) return batch;
    }
    return batches.emplace_back(EffectBatch{stage, texture, givesWay, {}, {}});
}

}  // namespace ember
