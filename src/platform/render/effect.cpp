/*
 * Turns the JSON description of an effect into one flat list of layers and keeps the result for as
 * long as the program runs. LoadEffect answers from its map when it can and otherwise calls
 * ReadEffect, which reads a plain entry through ReadLayer and follows a "use" by calling itself,
 * then folds the layers it gets back into its own. Four readers fill in a layer in turn, each
 * leaving the defaults of EffectLayer standing where a key is missing. Scale, offset, delay and
 * end are worked into the layers while they are taken in, so a loaded effect no longer refers to
 * the others it used.
 */
#include "platform/render/effect.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/effect_shapes.h"

namespace ember {
namespace {

using Palette = std::array<Color, 3>;
using Draw = EffectLayer::Draw;

// Ends the recursion where effects use each other in a circle. The effect asked for has depth 0,
// so a chain of six uses still loads and a seventh fails.
constexpr int kDeepestUse = 6;

// Gives nothing for a missing key, so that ReadEffect can tell "no palette" from a palette and let
// another one take its place.
std::optional<Palette> ReadPalette(const Json& json) {
    if (!json.Exists()) return std::nullopt;
    static const Json named = LoadAsset("tables/effect_palettes.json");
    const Json colors = json.IsString() ? named[json.AsString()] : json;
    return Palette{colors[0].AsColor(), colors[1].AsColor(), colors[2].AsColor()};
}

// ReadSurface counts on a missing value giving an empty list here, upon which it takes the main
// colour.
std::vector<Json> OneOrMany(const Json& json) {
    return json.IsArray() || !json.Exists() ? json.Items() : std::vector{json};
}

void Read(const Json& json, Spread& spread) {
    if (json.Exists()) spread = {json.AsVec2().x, json.AsVec2().y};
}

// The old curve is cleared only once the key is known to exist, so a default survives a missing
// key. An empty list is refused because Reach takes the maximum of `grow` and `tall`, which needs
// at least one value.
void Read(const Json& json, std::vector<float>& curve) {
    if (!json.Exists()) return;
    curve.clear();
    for (const Json& key : OneOrMany(json)) curve.push_back(key.AsFloat());
    if (curve.empty()) json.Fail("needs a value");
}

// The choice is cast straight to the enum, so `names` must follow the order of its values:
// "ground" stands third, as Draw::Ground does. A new value belongs at the same place in both.
template <class Choice>
void Read(const Json& json, Choice& choice, std::initializer_list<std::string_view> names) {
    if (json.Exists()) choice = static_cast<Choice>(json.AsChoice(names));
}

void ReadTiming(const Json& json, EffectLayer& layer) {
    layer.count = json.Get("count", layer.count);
    layer.every = json.Get("every", layer.every);
    layer.rate = json.Get("rate", layer.rate);
    layer.hold = json.Get("hold", layer.hold);
    layer.delay = json.Get("delay", layer.delay);
    layer.until = json.Get("until", layer.until);
    Read(json["life"], layer.life);
    if (layer.life.least <= 0) json["life"].Fail("must be above 0");
}

void ReadMotion(const Json& json, EffectLayer& layer) {
    Read(json["from"], layer.from, {"sphere", "dome", "disc", "ring", "cone"});
    Read(json["radius"], layer.radius);
    Read(json["speed"], layer.speed);
    layer.at = json.Get("at", layer.at);
    layer.spread = json.Get("spread", layer.spread);
    layer.velocity = json.Get("velocity", layer.velocity);
    layer.gravity = json.Get("gravity", layer.gravity);
    layer.drag = json.Get("drag", layer.drag);
    layer.swirl = json.Get("swirl", layer.swirl);
    // Unless told otherwise, a trail stays where it was laid, and everything else moves with its
    // entity.
    layer.world = json.Get("world", layer.draw == Draw::Trail);
    layer.lands = json.Get("lands", layer.lands);
}

void ReadForm(const Json& json, EffectLayer& layer) {
    Read(json["draw"], layer.draw, {"billboard", "spark", "ground", "plane", "upright", "mesh", "trail", "light"});
    // The key "mesh" settles the matter alone, whatever "draw" says. Asking for "mesh" in "draw"
    // without naming a shape also comes through here, so no mesh layer gets past without a mesh.
    if (json.Has("mesh") || layer.draw == Draw::Mesh) {
        layer.draw = Draw::Mesh;
        layer.mesh = EffectShape(json["mesh"].AsString());
        if (!layer.mesh) json["mesh"].Fail("is no shape");
    }
    // Set once the way of drawing is final and before "angle" is read, so that a given angle
    // replaces it.
    if (layer.draw == Draw::Billboard || layer.draw == Draw::Ground || layer.draw == Draw::Mesh) layer.angle = {0, 360};
    Read(json["size"], layer.size);
    Read(json["grow"], layer.grow);
    Read(json["tall"], layer.tall);
    Read(json["angle"], layer.angle);
    Read(json["spin"], layer.spin);
    layer.stretch = json.Get("stretch", layer.stretch);
    layer.turn = json.Get("turn", layer.turn);
    layer.lean = json.Get("lean", layer.lean);
    layer.tumble = json.Get("tumble", layer.tumble);
}

void ReadSurface(const Json& json, const Palette& palette, EffectLayer& layer) {
    Read(json["blend"], layer.blend, {"add", "alpha", "solid"});
    if (json.Has("sprite")) layer.sprite = Texture::Load(json["sprite"].AsString());
    for (const Json& color : OneOrMany(json["color"])) {
        // Checked before the number serves as an index, as the palette holds just the entries 0 to
        // 2.
        if (color.IsNumber() && (color.AsInt() < 0 || color.AsInt() > 2)) color.Fail("is not in the palette");
        layer.color.push_back(color.IsNumber() ? palette[color.AsInt()] : color.AsColor());
    }
    if (layer.color.empty()) layer.color = {palette[1]};
    // The usual curve of 1 to 0 would make a held layer fade and jump back once per life. It is
    // set before "alpha" is read, so a given curve still wins.
    if (layer.hold) layer.alpha = {1};
    Read(json["alpha"], layer.alpha);
    layer.hot = json.Get("hot", layer.hot);
    layer.scroll = json.Get("scroll", layer.scroll);
    layer.fresnel = json.Get("fresnel", layer.fresnel);
}

EffectLayer ReadLayer(const Json& json, const Palette& palette) {
    json.AllowKeys({"draw",  "blend", "sprite", "mesh",  "count",  "every",  "rate",    "hold",     "delay",
                    "until", "life",  "from",   "at",    "radius", "spread", "speed",   "velocity", "gravity",
                    "drag",  "swirl", "world",  "lands", "size",   "grow",   "stretch", "tall",     "angle",
                    "spin",  "turn",  "lean",   "color", "alpha",  "hot",    "scroll",  "fresnel",  "tumble"});
    EffectLayer layer;
    // The order matters: `hold` from the timing decides the default alpha in ReadSurface, and
    // `draw` from the form decides the default of `world` in ReadMotion.
    ReadTiming(json, layer);
    ReadForm(json, layer);
    ReadMotion(json, layer);
    ReadSurface(json, palette, layer);
    return layer;
}

// Adds up the furthest start, the largest extent and the way travelled. Where drag slows in
// proportion to speed, a particle covers no more than speed / drag however long it lives: at speed
// 4, life 2 and drag 2 that is 4 * 0.5 = 2 metres instead of 8.
float Reach(const EffectLayer& layer) {
    const float life = layer.life.most, coasting = layer.drag > 0 ? std::min(life, 1 / layer.drag) : life;
    const float extent = layer.size.most * std::ranges::max(layer.grow) * std::ranges::max(layer.tall) *
                         std::max({layer.stretch.x, layer.stretch.y, layer.stretch.z});
    return layer.scale * (Length(layer.at) + layer.radius.most + extent +
                          (std::abs(layer.speed.most) + Length(layer.velocity)) * coasting);
}

// A palette from outside wins over the effect's own.
Effect ReadEffect(std::string_view name, std::optional<Palette> palette, int depth) {
    const Json json = LoadAsset(fmt::format("effects/{}.json", name));
    json.AllowKeys({"palette", "duration", "loop", "upright", "givesWay", "layers"});
    if (depth > kDeepestUse) json.Fail("uses itself");
    if (!palette) palette = ReadPalette(json["palette"]);

    Effect effect{.loops = json.Get("loop", false), .upright = json.Get("upright", false)};
    for (const Json& entry : json["layers"].Items()) {
        if (!entry.Has("use")) {
            const EffectLayer& layer = effect.layers.emplace_back(ReadLayer(entry, palette.value_or(Palette{})));
            // A layer without an end counts only up to its delay, when its burst is due: delays of
            // 0.2 and 0.5 give a duration of 0.5.
            effect.duration = std::max(effect.duration, std::isinf(layer.until) ? layer.delay : layer.until);
            continue;
        }
        entry.AllowKeys({"use", "scale", "at", "delay", "palette"});
        // The entry's palette goes before the one in force here, and either overrides what the
        // used effect names. With neither, the used effect reads its own.
        Effect used = ReadEffect(entry["use"].AsString(),
                                 entry.Has("palette") ? ReadPalette(entry["palette"]) : palette, depth + 1);
        const float delay = entry.Get("delay", 0.0f);
        for (EffectLayer& layer : used.layers) {
            layer.scale *= entry.Get("scale", 1.0f);
            // `at` is held in the layer's own units, which `scale` multiplies later, so the offset
            // is divided by the scale just updated. Taken in at scale 2, an offset of 1 metre adds
            // 0.5, which comes out as 1 again. The line above must therefore run first.
            layer.at += entry.Get("at", kZero) / layer.scale;
            layer.delay += delay;
            // A used effect that does not loop stops at its own duration even inside one that
            // does: with a duration of 0.8 and a delay of 0.3, a layer without an end gets 1.1. In
            // a looping one, infinity plus the delay stays infinite.
            layer.until = (used.loops ? layer.until : std::min(layer.until, used.duration)) + delay;
            effect.layers.push_back(std::move(layer));
        }
        effect.duration = std::max(effect.duration, used.duration + delay);
    }
    // A given duration replaces the computed one, even if it is shorter.
    effect.duration = json.Get("duration", effect.duration);
    if (json.Get("givesWay", false))
        for (EffectLayer& layer : effect.layers) layer.givesWay = true;
    // Measured afresh from the finished layers, since scale and offset have changed since a used
    // effect worked out its own reach.
    for (const EffectLayer& layer : effect.layers) effect.reach = std::max(effect.reach, Reach(layer));
    return effect;
}

}  // namespace

// The map's transparent comparison finds a string_view without building a string first.
std::shared_ptr<const Effect> LoadEffect(std::string_view name) {
    // Assets never change, so worlds may share what is made of them.
    static std::map<std::string, std::shared_ptr<const Effect>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    Effect effect;
    try {
        // If reading throws, the assignment never happens and `effect` stays empty. That empty
        // effect is stored as well, so a faulty file is read and logged once and not at every
        // call.
        effect = ReadEffect(name, std::nullopt, 0);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return loaded.emplace(name, std::make_shared<const Effect>(std::move(effect))).first->second;
}

}  // namespace ember
