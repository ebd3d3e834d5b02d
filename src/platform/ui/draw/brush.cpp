/*
 * Turns an object's quads into screen pixels with its tint, and appends them to the draw list.
 * Draw extends the last batch when it can, as fewer batches mean fewer draw calls; DrawPlain
 * chooses a surface for untextured quads and passes them on to it.
 */
#include "platform/ui/draw/brush.h"

#include <algorithm>

#include "platform/ui/draw/atlas.h"
#include "platform/ui/layout_node.h"

namespace ember::ui {
namespace {

// Above this many pixels a plain quad is worth a batch of its own, which reads no texture: on a
// software rasteriser the reading is most of the cost.
constexpr float kLargeArea = 96 * 96;

// With premultiplied blending an alpha of 0 hides nothing of what lies below, so an additive
// colour is simply added.
Vec4 Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {color.Rgb() * alpha, additive ? 0 : alpha};
}

}  // namespace

void AppendQuad(std::vector<Vertex>& vertices, const Box& box, const Box& uv, Color color) {
    vertices.push_back({box.min, {uv.min.x, uv.max.y}, color});
    vertices.push_back({{box.max.x, box.min.y}, uv.max, color});
    vertices.push_back({box.max, {uv.max.x, uv.min.y}, color});
    vertices.push_back({{box.min.x, box.max.y}, uv.min, color});
}

float Brush::Density() const {
    return node.density;
}

Vec2 Brush::Snap(Vec2 point) const {
    // What moves through the world or is being scaled would only jitter.
    const bool atRest = !node.inWorld && std::abs(node.toScreen[0][0] - node.density) < 1e-4f;
    // Rounds in pixels and converts back, since callers work in the object's units.
    return atRest ? node.ToLocal(glm::round(node.ToScreen(point))) : point;
}

void Brush::ApplyEffects(std::span<Vertex> vertices) const {
    for (const Element* element : node.elements) {
        if (const auto* effect = dynamic_cast<const MeshEffect*>(element)) effect->ModifyMesh(vertices);
    }
}

void Brush::Draw(const Surface& surface, std::span<const Vertex> quads, bool additive) {
    if (quads.empty()) return;
    const auto continues = [&](const DrawList::Batch& batch) {
        return batch.surface.DrawsWith(surface) && batch.clip == node.clip && batch.grey == node.look.grey;
    };
    // Batches before the seal belong to a finished stretch of the list and must not grow, even if
    // the surface, clip and grey match.
    if (list.batches.size() <= list.sealed || !continues(list.batches.back()))
        list.batches.push_back({surface, node.clip, node.look.grey});
    list.batches.back().quads += static_cast<int>(quads.size() / 4);
    const float page = static_cast<float>(std::max(surface.page, 0));
    for (const Vertex& vertex : quads) {
        list.corners.push_back(
            {node.ToScreen(vertex.position), vertex.uv, Premultiplied(vertex.color * node.look.tint, additive), page});
    }
}

void Brush::DrawPlain(std::span<const Vertex> quads, bool additive) {
    if (quads.empty()) return;
    const Vec2 size = glm::abs(node.ToScreen(quads[2].position) - node.ToScreen(quads[0].position));
    Surface surface;
    // A small quad borrows the last batch's page, so it can join that batch and read the white
    // point. One of 90 x 90 pixels (8100) does; one of 100 x 100 (10000) exceeds the 9216 and goes
    // without a page. Only the first quad is measured.
    if (size.x * size.y < kLargeArea && !list.batches.empty()) surface.page = list.batches.back().surface.page;

    std::vector<Vertex> white(quads.begin(), quads.end());
    for (Vertex& vertex : white) vertex.uv = Atlas::kWhite;
    Draw(surface, white, additive);
}

}  // namespace ember::ui
