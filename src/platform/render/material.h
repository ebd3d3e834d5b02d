#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace ember {

class Texture;

enum class Shader {
    Lit,        // paint x light x main texture x "_Color"
    Rim,        // Lit with an edge glow: "_RimColor", "_RimPower"
    Flash,      // Lit, washed with "_HitColor"
    HeroFlash,  // Lit, washed red
    Cold,       // Lit, washed blue
    Fade,       // Lit, with the opacity "_TexAlpha"
    Dissolve,   // Lit, burnt away by "_DissolveTex" as "_DissolvePower" falls from 0.65 to 0.2
    Splat,      // Lit terrain: "_Control" (r, g, b, a) weighs "_Splat0" to "_Splat3"; a layer without a texture is
                // left out, and a single one without "_Control" covers it all
    Unlit,      // opaque paint x main texture x "_Color"
    Tint,       // unlit, two-sided and blended: paint x main texture x "_TintColor", alpha included
    Additive,   // as Tint, but added to the picture
};

// An unknown name logs an error and gives Lit.
Shader FindShader(std::string_view name);

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 scale{1, 1};  // repeats per unit of uv, or per metre on a mesh without uvs
    Vec2 offset{0, 0};
};

// A plain value: every renderer has its own. Values outlive a change of shader. The operations that take a name reach
// the fields below and log an error for a name that no shader reads.
struct Material {
    // The span of "_DissolvePower" over which a surface goes from whole to gone.
    static constexpr float kDissolveWhole = 0.65f;
    static constexpr float kDissolveGone = 0.2f;

    // The dissolve pattern's value, 0 to 1, below which a dissolving surface is burnt away, and the width of the
    // glowing edge above it.
    float DissolveCut() const;
    float DissolveEdge() const;
    // A surface that the dissolve has burnt away wholly, though its routine may still run and its object stand a
    // while longer: nothing of it is drawn.
    bool BurntAway() const;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    std::string name;
    Shader shader = Shader::Lit;

    TextureSlot main;                   // "_MainTex"
    TextureSlot dissolve;               // "_DissolveTex"
    TextureSlot control;                // "_Control"
    std::array<TextureSlot, 4> splats;  // "_Splat0" to "_Splat3"

    Color color{1, 1, 1, 1};                // "_Color"
    Color tint{1, 1, 1, 1};                 // "_TintColor"
    Color rimColor{0, 0, 0, 0};             // "_RimColor"
    Color hitColor{1, 1, 1, 1};             // "_HitColor"
    Color dissolveGlow{1, 0.45f, 0.1f, 1};  // "_DissolveEmissionColor"
    float rimPower = 1;                     // "_RimPower": higher is thinner
    float alpha = 1;                        // "_TexAlpha"
    float dissolvePower = 0.65f;            // "_DissolvePower"
    float dissolveThickness = -0.05f;       // "_DissolveEmissionThickness"
    float hitStrength = 1;                  // how much a flash washes over, 0 to 1: of "_HitColor", or the hero's red
    // Shown as a faint glow where scenery stands in front of it, so that walls never hide it.
    bool seenThroughWalls = false;
    // That glow's colour.
    Color silhouette{0.95f, 0.72f, 0.38f, 1};
    // A foe's glow keeps off the pixels where the body kept in sight shows, and that body's glow shows over the foe's.
    bool foe = false;
};

}  // namespace ember
