#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kCoreHeat = 0.25f;
constexpr Color kShadowColor{0, 0, 0.02f, 0.6f};
// The shadow texture fades towards its edge, so it is drawn wider than the body.
constexpr float kShadowSpread = 2.9f;

EffectStage StageOf(const SpriteRenderer& sprite) {
    const bool covers = sprite.material.shader == Shader::Tint;
    if (sprite.facing == SpriteFacing::Ground) return covers ? EffectStage::GroundMark : EffectStage::GroundGlow;
    return covers ? EffectStage::Smoke : EffectStage::Glow;
}

}  // namespace

SpriteRenderer::SpriteRenderer(std::string_view textureName, SpriteFacing facing, Vec2 size, Shader shader)
    : facing(facing), size(size) {
    material.name = textureName;
    material.shader = shader;
    material.main.texture = Texture::Load(textureName);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vec2 extent = WorldSize();
    return Bounds::FromCenterSize(Position(), Vec3(2 * std::max(extent.x, extent.y)));
}

// Measured along the entity's own axes in the world, which differs from its scale when a parent between two uneven
// scales is turned: a decal laid flat under a node that stands upright and is stretched in its own X and Y.
Vec2 SpriteRenderer::WorldSize() const {
    const Mat4& world = GetEntity().WorldMatrix();
    return size * Vec2(glm::length(Vec3(world[0])), glm::length(Vec3(world[facing == SpriteFacing::Ground ? 2 : 1])));
}

void SpriteRenderer::Submit(DrawList& list) {
    const Entity& entity = GetEntity();
    const Vec2 half = WorldSize() / 2.0f;
    Vec3 centre = Position(), right = entity.Right(), up = entity.Up();
    float lift = 0;
    switch (facing) {
        case SpriteFacing::Camera:
            right = list.eye.right;
            up = list.eye.up;
            lift = half.y;
            break;
        case SpriteFacing::Ground:
            up = entity.Forward();
            lift = kGroundLift;
            break;
        case SpriteFacing::Upright:
            right = list.eye.right;
            up = kUp;
            centre.y += half.y;
            break;
        case SpriteFacing::Fixed: break;
    }
    const float turn = spin * list.time * kDegToRad, cosine = std::cos(turn), sine = std::sin(turn);
    const Vec2 cell = 1.0f / Vec2(columns, rows);
    const Vec2 corner = Vec2(frame % columns, frame / columns) * cell + material.main.offset;
    const Vec3 across = (right * cosine - up * sine) * half.x, above = (up * cosine + right * sine) * half.y;
    list.Batch(StageOf(*this), material.main.texture.get())
        .AddSprite(centre, across, above, lift, InkOf(material, material.color, kCoreHeat),
                   list.PixelsSpanned(centre, across, above), {corner, corner + cell * material.main.scale});
}

SpriteRenderer& AddBlobShadow(Entity& parent, float radius) {
    auto& shadow = parent.AddChild("shadow").Add<SpriteRenderer>(kBlobShadowPicture, SpriteFacing::Ground,
                                                                 Vec2(radius * kShadowSpread), Shader::Tint);
    shadow.material.tint = kShadowColor;
    return shadow;
}

}  // namespace ember
