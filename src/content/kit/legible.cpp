/*
 * Mixes dark vertices of a text's mesh towards white, leaving the Text's own colour as it was set.
 */
#include "content/kit/legible.h"

namespace ember::kit {
namespace {

constexpr float kLeastBrightness = 0.56f;

class Lightening : public ui::MeshEffect {
public:
    void ModifyMesh(std::span<ui::Vertex> vertices) const override {
        for (ui::Vertex& vertex : vertices) {
            const float brightness = glm::dot(vertex.color.Rgb(), Vec3(0.3f, 0.59f, 0.11f));
            if (brightness >= kLeastBrightness) continue;
            // Brightness 0.12 gives (0.56 - 0.12) / (1 - 0.12) = 0.5, so the vertex goes halfway
            // to white and lands on 0.56.
            vertex.color =
                Lerp(vertex.color, kWhite.WithAlpha(vertex.color.a), InverseLerp(brightness, 1, kLeastBrightness));
        }
    }
};

}  // namespace

ui::Text& KeptLegible(ui::Text& text) {
    text.GetEntity().Add<Lightening>();
    return text;
}

}  // namespace ember::kit
