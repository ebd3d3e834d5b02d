/*
 * Turns lines and trails into textured bands for a draw list. Both make one knot per point with
 * KnotAt, which blends width and colour by the fraction along the band, and add them to the batch
 * that BatchOf picks by shader and texture. A line transforms its local points on every Submit,
 * while a trail draws world-space samples that OnLateUpdate recorded earlier, dated by the trail's
 * own clock.
 */
#include "platform/render/ribbon.h"

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kCoreHeat = 0.45f;

// Gives a ribbon's knot at `along` (0..1) its width and colour.
Knot KnotAt(const RibbonRenderer& ribbon, Vec3 position, float along) {
    const Material& material = ribbon.material;
    return {position, Lerp(ribbon.startWidth, ribbon.endWidth, along),
            along * material.main.scale.x + material.main.offset.x,
            InkOf(material, Lerp(ribbon.startColor, ribbon.endColor, along), kCoreHeat)};
}

EffectBatch& BatchOf(DrawList& list, const Material& material) {
    return list.Batch(material.shader == Shader::Tint ? EffectStage::Smoke : EffectStage::Glow,
                      material.main.texture.get());
}

Bounds Widened(Bounds bounds, float margin) {
    // Empty bounds come back unchanged, so a ribbon without points gains no volume from its
    // margin.
    return bounds.IsEmpty() ? bounds : Bounds{bounds.min - margin, bounds.max + margin};
}

}  // namespace

RibbonRenderer::RibbonRenderer() {
    material.shader = Shader::Additive;
    material.main.texture = Texture::Load("streak");
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(GetEntity().ToWorld(point));
    return Widened(bounds, std::max(startWidth, endWidth));
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<Knot> knots;
    for (const Vec3& point : points) {
        // The number of knots so far is the index of this point: five points give 0, 0.25, 0.5,
        // 0.75 and 1. The lower limit of 1 keeps a single point from dividing by zero.
        const float along = static_cast<float>(knots.size()) / std::max<std::size_t>(points.size() - 1, 1);
        knots.push_back(KnotAt(*this, GetEntity().ToWorld(point), along));
    }
    BatchOf(list, material).AddRibbon(knots, list.eye.position);
}

TrailRenderer::TrailRenderer(Color color, float width, float seconds) : seconds(seconds) {
    startWidth = width;
    endWidth = width / 4;
    startColor = color;
    endColor = color.WithAlpha(0);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Sample& sample : samples) bounds.Include(sample.position);
    return Widened(bounds, startWidth + Length(bladeTip));
}

void TrailRenderer::Submit(DrawList& list) {
    std::vector<Knot> knots;
    knots.reserve(samples.size());
    for (const Sample& sample : samples) {
        // Age over lifetime: with `seconds` at 0.25, a sample 0.1 s old lies at 0.4. The newest
        // end has the start width and colour.
        knots.push_back(KnotAt(*this, sample.position, (clock - sample.time) / seconds));
    }
    EffectBatch& batch = BatchOf(list, material);
    if (bladeTip == kZero) return batch.AddRibbon(knots, list.eye.position);

    // The texture's bright middle lies near the tip, so that the swing shows a cutting edge.
    std::vector<EffectVertex> edges;
    // Knot i was made from sample i, so one index serves both.
    for (std::size_t i = 0; i < knots.size(); ++i) {
        edges.push_back({samples[i].position, 0, {knots[i].u, 0}, knots[i].ink});
        edges.push_back({samples[i].tip, 0, {knots[i].u, 0.6f}, knots[i].ink});
    }
    batch.AddBand(edges);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Samples are in world space, so old ones would join the last active place to the new one.
    // They must go when the clock restarts, or their times would lie ahead of it.
    Clear();
    clock = 0;
}

void TrailRenderer::OnLateUpdate() {
    // While time stands still the clock does too, and samples added then would pile up without
    // ageing.
    if (Time::Delta() <= 0) return;
    clock += Time::Delta();
    while (!samples.empty() && clock - samples.back().time > seconds) samples.pop_back();
    // Adding at the front keeps the samples in order of age, which dropping from the back relies
    // on. The tip is stored in world space, so later turns of the entity leave it in place.
    if (emitting) samples.push_front({Position(), GetEntity().ToWorld(bladeTip), clock});
}

}  // namespace ember
