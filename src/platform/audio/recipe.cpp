/*
 * Reads the sound recipes from JSON, and works out a glide's value at a moment and a recipe's
 * length. Recipes loads everything on its first call: the shared layers first, because ReadLayer
 * looks names up in them, then each other file, whose members become recipes. The checks made
 * while reading are what the later arithmetic relies on, such as points above 0 and at least one
 * note.
 */
#include "platform/audio/recipe.h"

#include "platform/core/assets.h"

namespace ember {
namespace {

constexpr char kSharedLayers[] = "layers";
constexpr float kLongestRoomTail = 1.6f;

// A lone number becomes a list of one. Without items the list is empty, which a Glide reports as
// false.
std::vector<float> ReadNumbers(const Json& json) {
    if (json.IsNumber()) return {json.AsFloat()};
    std::vector<float> numbers;
    for (const Json& item : json.Items()) numbers.push_back(item.AsFloat());
    return numbers;
}

// Glide::At divides by one point and raises the ratio to a power, so a zero or a negative point
// would give no usable number.
Glide ReadGlide(const Json& json) {
    Glide glide{ReadNumbers(json)};
    if (std::ranges::any_of(glide.points, [](float point) { return point <= 0; })) json.Fail("must be above 0");
    return glide;
}

// The layer is taken by value because a shared one may replace it. A string takes the shared layer
// as it is; an object with "use" is merged with it. This happens once: a "use" within the shared
// layer is not followed.
SoundLayer ReadLayer(Json json, const Json& shared) {
    if (json.IsString() || json.Has("use")) {
        const Json name = json.IsString() ? json : json["use"];
        if (!shared.Has(name.AsString())) name.Fail("no such shared layer");
        json = json.IsString() ? shared[name.AsString()] : Json::Merge(shared[name.AsString()], json);
    }
    // Checked after the merge, so that the keys of the shared layer are held to the same list.
    json.AllowKeys({"use",  "wave", "at",    "for",     "gain",    "hz",     "attack", "decay", "low",   "high",
                    "band", "q",    "drive", "vibrato", "tremolo", "vowels", "throat", "rough", "notes", "gap"});
    SoundLayer layer;
    // The order must match SoundLayer::Wave, because the position in the list is cast to it:
    // "glass" is 7, as is Wave::Glass.
    layer.wave = static_cast<SoundLayer::Wave>(json["wave"].AsChoice(
        {"sine", "triangle", "saw", "square", "noise", "crackle", "metal", "glass", "string", "voice"}));
    layer.at = json.Get("at", layer.at);
    layer.seconds = json["for"].AsFloat();
    layer.gain = json.Get("gain", layer.gain);
    layer.hz = ReadGlide(json["hz"]);
    if (!layer.hz && layer.wave != SoundLayer::Wave::Noise) json["hz"].Fail("this wave needs a pitch");
    layer.attack = json.Get("attack", layer.attack);
    layer.decay = json.Get("decay", layer.decay);
    layer.low = ReadGlide(json["low"]);
    layer.high = ReadGlide(json["high"]);
    layer.band = ReadGlide(json["band"]);
    layer.q = json.Get("q", layer.q);
    layer.drive = json.Get("drive", layer.drive);
    const Vec2 vibrato = json.Get("vibrato", Vec2(0)), tremolo = json.Get("tremolo", Vec2(0));
    layer.vibratoHz = vibrato.x;
    layer.vibratoDepth = vibrato.y;
    layer.tremoloHz = tremolo.x;
    layer.tremoloDepth = tremolo.y;
    layer.vowels = json.Get("vowels", layer.vowels);
    if (layer.vowels.empty() || layer.vowels.find_first_not_of("aeiou") != std::string::npos)
        json["vowels"].Fail("expected vowels");
    layer.throat = json.Get("throat", layer.throat);
    layer.rough = json.Get("rough", layer.rough);
    // An empty list keeps the default single note, so that Recipe::Seconds can subtract 1 from the
    // unsigned size without wrapping round.
    if (json["notes"].Size() > 0) layer.notes = ReadNumbers(json["notes"]);
    layer.gap = json.Get("gap", layer.gap);
    // The attack has to end before the layer does: with the default of 0.002, "for" must be longer
    // than that.
    if (layer.at < 0 || layer.gap < 0 || layer.attack <= 0 || layer.seconds <= layer.attack)
        json.Fail("its times do not fit");
    return layer;
}

Recipe ReadRecipe(const Json& json, const Json& shared) {
    json.AllowKeys({"layers", "level", "room", "vary", "loop", "interface"});
    Recipe recipe;
    for (const Json& layer : json["layers"].Items()) recipe.layers.push_back(ReadLayer(layer, shared));
    if (recipe.layers.empty()) json["layers"].Fail("a sound needs a layer");
    recipe.level = json.Get("level", recipe.level);
    recipe.room = json.Get("room", recipe.room);
    recipe.vary = json.Get("vary", recipe.vary);
    recipe.loopSeconds = json.Get("loop", recipe.loopSeconds);
    recipe.onInterface = json.Get("interface", recipe.onInterface);
    return recipe;
}

}  // namespace

// By ratio rather than by difference, as the ear hears pitch.
float Glide::At(float share) const {
    // Needs at least one point and a share that is not negative. With points 100 and 400, a share
    // of 0.5 gives place 0.5 and index 0, so 100 * 4^0.5 = 200, where a straight line would give
    // 250. A share of 1 lands on the last index and returns the last point.
    const float place = share * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

// The end of the layer that finishes last, plus the room's tail. A layer at 0.1 with three notes
// 0.2 apart, each 0.5 long, ends at 0.1 + 0.4 + 0.5 = 1; a room of 0.12 adds 0.192.
float Recipe::Seconds() const {
    float end = 0;
    for (const SoundLayer& layer : layers)
        end = std::max(end, layer.at + layer.gap * static_cast<float>(layer.notes.size() - 1) + layer.seconds);
    return end + kLongestRoomTail * room;
}

const std::map<std::string, Recipe, std::less<>>& Recipes() {
    static const auto recipes = [] {
        const auto load = [](const std::string& name) { return LoadAsset("sounds/" + name + ".json"); };
        const Json shared = load(kSharedLayers);
        std::map<std::string, Recipe, std::less<>> all;
        for (const std::string& file : ListAssets("sounds")) {
            if (file == kSharedLayers) continue;
            // Names share one map across the files, so a name used in two files fails just as one
            // repeated would.
            for (const auto& [name, json] : load(file).Members())
                if (!all.emplace(name, ReadRecipe(json, shared)).second) json.Fail("named twice");
        }
        return all;
    }();
    return recipes;
}

}  // namespace ember
