#include "platform/render/draw_list.h"

#include <cstdint>

#include "platform/render/material.h"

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

EffectBatch& DrawList::Batch(EffectStage stage, Texture* texture, bool givesWay) {
    for (EffectBatch& batch : batches) {
        if (batch.stage == stage && batch.texture == texture && batch.givesWay == givesWay) return batch;
    }
    return batches.emplace_back(EffectBatch{stage, texture, givesWay, {}, {}});
}

}  // namespace ember
