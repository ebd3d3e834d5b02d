#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

// The light of the running world: Global<Lighting>(). Colours are as seen on screen, not linear.
struct Lighting {
    // Multiplies all light but that of point lights: baked light, sky and sun. Lower it to dim the whole scene.
    Color ambient{1, 1, 1, 1};

    // For meshes without baked light: characters, loot, anything that moves.
    Color sky{0.66f, 0.68f, 0.78f, 1};
    Color ground{0.36f, 0.32f, 0.34f, 1};
    Color sun{0.62f, 0.55f, 0.44f, 1};
    Color rim{0.30f, 0.36f, 0.48f, 1};
    // Also shapes baked meshes, so that their facets differ where no lamp reaches.
    Vec3 towardsSun{-0.62f, 0.76f, -0.2f};

    // How much darker the picture's corners are, 0 to 1.
    float vignette = 0.55f;

    // Lit surfaces melt into this colour from `fogTop` down to `fogBottom` (world heights): pits, cliffs, the void.
    Color fog{0, 0, 0, 1};
    float fogTop = -1000;
    float fogBottom = -1001;
};

// A moving or flickering light, applied per vertex: floors need a vertex about every metre to show it well. Each mesh
// takes the four that matter most to it.
class PointLight : public Component {
public:
    PointLight() = default;
    PointLight(Color color, float range, float intensity = 1) : color(color), range(range), intensity(intensity) {}

    Color color{1, 1, 1, 1};
    float range = 6;
    float intensity = 1;
    // The share of the intensity that wavers like a flame.
    float flicker = 0;
    // Set for a lamp whose light is already baked into the level: baked meshes then get only its flicker.
    bool baked = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
