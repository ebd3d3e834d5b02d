/*
 * Blends each vertex's colour by its height between the lowest and the highest vertex of the whole
 * mesh.
 */
#include "ui/windows/text_font_gradient.h"

#include <algorithm>

namespace ember {

void TextFontGradient::ModifyMesh(std::span<ui::Vertex> vertices) const {
    if (vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(vertices, {}, [](const ui::Vertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    // A flat mesh keeps its colours, as the division below needs a height.
    if (height <= 0) return;
    for (ui::Vertex& vertex : vertices)
        vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - lowest.position.y) / height);
}

}  // namespace ember
