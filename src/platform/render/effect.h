#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

// An effect is a stack of particle layers in assets/effects/<name>.json. It faces +Z and is sized in metres.
//
//   "palette"   a row of assets/tables/effect_palettes.json, or three colours: brightest, main, darkest
//   "duration"  seconds of emission; unless given, just long enough for every burst
//   "loop"      emits until it is stopped
//   "upright"   ignores its entity's rotation
//   "givesWay"  thins to a veil where it passes before the body kept in sight (kept_in_sight.h), with all it uses
//   "layers"    see EffectLayer for their keys. A layer {"use": name} takes in all layers of another effect instead,
//               changed by "scale", "at", "delay" and "palette". Those under parts/ exist only for that.
//
// A spread is a number or [least, most], rolled per particle. A curve is a number or evenly spaced values over a
// particle's life.
namespace ember {

struct Spread {
    float At(float roll) const { return least + (most - least) * roll; }

    float least = 0;
    float most = 0;
};

// Each field is read from the key of its name.
struct EffectLayer {
    enum class Draw {
        Billboard,
        Spark,    // a billboard laid along its motion
        Ground,   // flat on the floor, under characters
        Plane,    // flat in XZ, then turned
        Upright,  // stands on its place and faces the camera
        Mesh,     // implied by "mesh" (see effect_shapes.h)
        Trail,    // one ribbon through all its particles; needs a rate
        Light,    // its size is its range, its alpha its intensity
    };
    enum class Blend { Add, Alpha, Solid };
    // Where particles start, at `radius` from `at`, and so which way `speed` throws them.
    enum class From {
        Sphere,
        Dome,
        Disc,
        Ring,  // as Disc, but a burst is spaced evenly
        Cone,  // around +Z, as wide as "spread"
    };

    Draw draw = Draw::Billboard;
    Blend blend = Blend::Add;
    TexturePtr sprite;
    MeshPtr mesh;

    // When: a burst of `count`, again `every` so many seconds; or a `rate` per second; or `hold`, where the burst
    // lasts as long as the emission and its curves come round once per life.
    int count = 1;
    float every = 0;
    float rate = 0;
    bool hold = false;
    float delay = 0;
    float until = INFINITY;
    Spread life{0.5f, 0.5f};

    From from = From::Sphere;
    Vec3 at{0};
    Spread radius;
    float spread = 20;
    Spread speed;
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    float swirl = 0;     // degrees per second about the vertical through `at`
    bool world = false;  // stays behind when the entity moves on
    bool lands = false;  // never falls below the entity

    Spread size{1, 1};
    Vec3 stretch{1};
    std::vector<float> grow{1};
    std::vector<float> tall{1};  // as `grow`, for the height alone
    Spread angle;                // degrees; any for billboards, marks and meshes unless given
    Spread spin;
    Vec3 turn{0};          // Euler angles of a plane or mesh
    float lean = 0;        // degrees that a mesh tips outward
    bool tumble = false;   // spins about a random axis
    Vec2 scroll{0};        // texture widths per second
    bool fresnel = false;  // clear where it faces the camera, as a bubble

    std::vector<Color> color;  // colours or palette indexes over its life; the main colour unless given
    std::vector<float> alpha{1, 0};
    float hot = 0.4f;  // see Ink::Glow

    // Not keys: the product of the scales that it was taken in with, and whether its effect gives way.
    float scale = 1;
    bool givesWay = false;
};

struct Effect {
    std::vector<EffectLayer> layers;
    float duration = 0;
    bool loops = false;
    bool upright = false;
    // No particle strays further from where it was emitted.
    float reach = 0;
};

// Read once per name. A fault in the file is logged and gives an effect without layers.
std::shared_ptr<const Effect> LoadEffect(std::string_view name);

}  // namespace ember
