#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace ember {

class Mesh;
class Texture;
struct Material;

struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    Mat4 world;
    Bounds bounds;
    std::span<const Mat4> bones;
    // The triangles of the mesh to draw, when not all of them.
    std::shared_ptr<const std::vector<std::uint32_t>> chosen;
    // Drawn in place of `mesh` where the picture holds a crowd of characters.
    const Mesh* crowd = nullptr;
    // A plane in world space, (normal, offset), below which nothing of the mesh is drawn, where the driver can clip.
    std::optional<Vec4> clip;
};

struct LightDraw {
    Vec3 position;
    float range;
    Vec3 color;
    // What baked meshes get.
    Vec3 colorOnBaked;
};

// In drawing order.
enum class EffectStage {
    GroundMark,  // on the ground, under characters
    GroundGlow,  // likewise
    Solid,       // opaque, one-sided
    Smoke,
    Glow,
};

// How an effect's surface enters the picture.
struct Ink {
    // `hot` whitens the texture's most opaque parts, as the core of a flame.
    static Ink Glow(Vec4 color, float hot);
    static Ink Cover(Vec4 color);

    std::uint32_t premultiplied = 0;
    float hot = 0;
};

// `color` under the material's tint and "_TexAlpha"; it covers when the shader is Tint and glows otherwise.
Ink InkOf(const Material& material, Color color, float hot);

struct Knot {
    Vec3 position;
    float width;
    float u;
    Ink ink;
};

struct EffectVertex {
    Vec3 position;
    // Metres towards the camera for the depth test alone, which keeps a flat thing from cutting into the floor.
    float lift;
    Vec2 uv;
    Ink ink;
};

// The lift of things that lie on the ground: enough to clear bevels and gentle slopes.
inline constexpr float kGroundLift = 0.4f;

// Where the body that is kept in sight stands in the picture: its axis from `from` to `to` and its `radius`, in units
// of half the picture's height from the centre, and its distance ahead of the eye.
struct Sight {
    Vec2 from{0};
    Vec2 to{0};
    float radius = 0;
    float aspect = 1;  // the picture's width over its height
    float depth = 0;
};

struct EffectBatch {
    // Spans centre +- right and centre +- up; `uvs` is (left, top, right, bottom).
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, float lift, Ink ink, Vec4 uvs = {0, 0, 1, 1});
    // As AddQuad, but leaves out what would change no pixel by half a step of a byte: the quad shrinks to where its
    // texture is strong enough for the ink, while it shows the whole texture across `spanned` pixels (right, up; see
    // DrawList::PixelsSpanned) and once the texture is made; it goes altogether when even the strongest texel is too
    // weak. A blended sprite costs a software rasteriser for every pixel it covers, clear or not.
    void AddSprite(Vec3 centre, Vec3 right, Vec3 up, float lift, Ink ink, Vec2 spanned, Vec4 uvs = {0, 0, 1, 1});
    // Consecutive pairs of `edges` are the rungs of a band.
    void AddBand(std::span<const EffectVertex> edges);
    // A band through the knots that turns its face to the eye.
    void AddRibbon(std::span<const Knot> knots, Vec3 eye);

    EffectStage stage;
    Texture* texture;
    bool givesWay = false;  // thins where it covers the body kept in sight
    std::vector<EffectVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Viewpoint {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 viewProjection;
    bool orthographic = false;
};

// What one camera sees in one frame.
class DrawList {
public:
    // The pixels of the main picture that `right` and `up` span from `place`; none in a window's picture or where
    // either end lies at or behind the eye.
    Vec2 PixelsSpanned(Vec3 place, Vec3 right, Vec3 up) const;
    // A null texture is plain white. The reference holds until the next call.
    EffectBatch& Batch(EffectStage stage, Texture* texture, bool givesWay = false);

    Viewpoint eye{};
    // The layers that the camera sees.
    std::uint32_t layerMask = ~0u;
    // The main picture's height in pixels, in which a character that looks small is drawn coarse. Zero draws every
    // mesh in full, as in a window's picture.
    float coarseHeight = 0;
    // Real seconds, for what wavers.
    float time = 0;
    std::vector<MeshDraw> meshes;
    std::vector<LightDraw> lights;
    std::vector<EffectBatch> batches;
    std::optional<Sight> sight;
};

}  // namespace ember
