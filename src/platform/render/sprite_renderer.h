#pragma once

#include <string_view>

#include "platform/render/renderer.h"

namespace ember {

enum class SpriteFacing {
    Camera,
    Ground,   // the entity's XZ plane, under every other effect: a decal
    Upright,  // stands on the entity's origin and turns about the vertical: a beam
    Fixed,    // the entity's XY plane
};

// One textured square, coloured by the material's tint and "_TexAlpha". Sprites of a texture share a draw call.
class SpriteRenderer : public Renderer {
public:
    // `shader` is Additive or Tint.
    SpriteRenderer(std::string_view textureName, SpriteFacing facing, Vec2 size, Shader shader = Shader::Additive);

    // Metres across and along its plane, as its entity's scale stretches them.
    Vec2 WorldSize() const;
    Bounds WorldBounds() const override;
    bool IsEffect() const override { return true; }
    void Submit(DrawList& list) override;

    SpriteFacing facing;
    Vec2 size;
    // Degrees per second about its normal.
    float spin = 0;
    // For a sprite sheet: its cells, and the one shown, counted along the rows from the top left.
    int columns = 1;
    int rows = 1;
    int frame = 0;
};

// The picture of a blob shadow: white, its alpha smooth(1, 0.25, r) from the rim in to a quarter of the radius.
inline constexpr const char* kBlobShadowPicture = "shadow";

// A child named "shadow": a soft dark spot on the ground under `parent`.
SpriteRenderer& AddBlobShadow(Entity& parent, float radius);

}  // namespace ember
