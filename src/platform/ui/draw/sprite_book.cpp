/*
 * Reads the sprite drawings from the assets, rasterises them on demand into the atlas, and works
 * out which parts of each picture are clear. The constructor turns JSON into drawings; Find looks
 * up a name, follows aliases and otherwise tries to build an icon; Picture makes and keeps one
 * picture for each drawing and density. FindClearParts measures a bitmap twice over, first as
 * plain boxes and then as tighter octagons, for the mesh code to leave out. Pictures are keyed by
 * the address of their drawing, so drawings have to stay where they are once stored.
 */
#include "platform/ui/draw/sprite_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/assets.h"
#include "platform/render/first_use.h"
#include "platform/ui/draw/icon_outlines.h"

namespace ember::ui {
namespace {

constexpr float kIconSide = 512;

// A single colour becomes a list of one, so callers only deal with lists; an empty list is an
// error, which lets later code take the last colour without asking.
std::vector<Color> ReadColors(const Json& json) {
    if (json.IsString()) return {json.AsColor()};
    std::vector<Color> colors;
    for (const Json& color : json.Items()) colors.push_back(color.AsColor());
    if (colors.empty()) json.Fail("has no colour");
    return colors;
}

// Shapes are kept as the inside of an SVG tag, without its angle brackets.
std::string PathShape(std::string_view data) {
    return fmt::format(R"(path d="{}")", data);
}

// The first key found decides, in the order circle, rect, icon, path; further shape keys in the
// same layer are ignored.
std::string ReadShape(const Json& json) {
    if (json.Has("circle")) {
        const Vec3 circle = json["circle"].AsVec3();
        return fmt::format(R"(circle cx="{}" cy="{}" r="{}")", circle.x, circle.y, circle.z);
    }
    if (const Json rect = json["rect"]; rect.Exists()) {
        return fmt::format(R"(rect x="{}" y="{}" width="{}" height="{}" rx="{}")", rect[0].AsFloat(), rect[1].AsFloat(),
                           rect[2].AsFloat(), rect[3].AsFloat(), rect[4].AsFloat());
    }
    if (json.Has("icon")) {
        const std::string_view outline = IconOutline(json["icon"].AsString());
        if (outline.empty()) json["icon"].Fail("is not an icon");
        return PathShape(outline);
    }
    return PathShape(json["path"].AsString());
}

Layer ReadLayer(const Json& json, const Json& namedColors) {
    json.AllowKeys({"rect", "circle", "path", "icon", "fill", "run", "line", "grow", "blur", "offset", "blend"});
    const Json fill = json["fill"];
    Layer layer;
    layer.shape = ReadShape(json);
    layer.filled = !json.Has("line");
    // A stroke lies half inside the edge, so growing by 3 takes a stroke of 6. With "line"
    // present, "grow" has no effect.
    layer.stroke = json.Get("line", 2 * json.Get("grow", 0.0f));
    layer.blur = json.Get("blur", 0.0f);
    layer.offset = json.Get("offset", Vec2(0));
    // Named colours are looked up with their "$", as they are written in "colors".
    layer.colors =
        ReadColors(fill.IsString() && fill.AsString().starts_with('$') ? namedColors[fill.AsString()] : fill);
    // The choice is cast straight to the enum, so these words and the enumerators have to stay in
    // the same order; the same goes for "blend".
    if (json.Has("run")) layer.run = static_cast<Layer::Run>(json["run"].AsChoice({"down", "across", "outward"}));
    if (json.Has("blend")) layer.blend = static_cast<Layer::Blend>(json["blend"].AsChoice({"over", "inside", "erase"}));
    return layer;
}

Drawing ReadDrawing(const Json& json) {
    json.AllowKeys({"size", "bleed", "slice", "keepsShape", "like", "colors", "layers"});
    Drawing drawing{
        json["size"].AsVec2(), json.Get("bleed", 0.0f), json.Get("slice", Vec2(0)), json.Get("keepsShape", false), {}};
    for (const Json& layer : json["layers"].Items()) drawing.layers.push_back(ReadLayer(layer, json["colors"]));
    return drawing;
}

// Divides the cover back out; without cover there is no colour to recover, and the division would
// fail.
Color Unpremultiplied(Color color) {
    return color.a > 0 ? color.Shaded(1 / color.a) : kClear;
}

// A clear middle smaller than this share of the shown part is not worth the three more quads that leave it out.
constexpr float kLeastHollow = 0.12f;

// Answers whether texels, rows and columns of a bitmap are clear. It holds only a reference, so
// the bitmap must outlive it, and it checks no bounds: callers keep their ranges within the
// picture.
class AlphaMap {
public:
    explicit AlphaMap(const Bitmap& bitmap) : bitmap(bitmap) {}

    // Nothing at all: a premultiplied texel with no cover may still add light.
    bool Clear(int x, int y) const {
        const std::uint8_t* texel = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
        return (texel[0] | texel[1] | texel[2] | texel[3]) == 0;
    }
    // An empty range counts as clear, which ClearMiddle needs to start from a box without any
    // size.
    bool RowClear(int y, int fromX, int toX) const {
        for (int x = fromX; x < toX; ++x)
            if (!Clear(x, y)) return false;
        return true;
    }
    bool ColumnClear(int x, int fromY, int toY) const {
        for (int y = fromY; y < toY; ++y)
            if (!Clear(x, y)) return false;
        return true;
    }

private:
    const Bitmap& bitmap;
};

// The largest clear rectangle about the middle, in texels, grown evenly on each side.
std::pair<IVec2, IVec2> ClearMiddle(const AlphaMap& alpha, IVec2 size) {
    // Starts as a point and grows by a texel on both opposite sides at once, or not at all, along
    // each axis in turn. If the middle itself is inked, the box may widen but gets no height, and
    // FindClearParts then finds it empty.
    IVec2 from = size / 2, to = from;
    for (bool grew = true; grew;) {
        grew = false;
        if (from.x > 0 && to.x < size.x && alpha.ColumnClear(from.x - 1, from.y, to.y) &&
            alpha.ColumnClear(to.x, from.y, to.y)) {
            --from.x, ++to.x, grew = true;
        }
        if (from.y > 0 && to.y < size.y && alpha.RowClear(from.y - 1, from.x, to.x) &&
            alpha.RowClear(to.y, from.x, to.x)) {
            --from.y, ++to.y, grew = true;
        }
    }
    return {from, to};
}

// Cutting corners that take less than this share of the shown part is not worth the two more quads.
constexpr float kLeastCut = 0.06f;

// Each texel that is not clear, as the square about it that filtering may read it from, in texels.
std::vector<Box> InkReach(const AlphaMap& alpha, IVec2 size) {
    // Texel x covers x to x + 1, and a texel more on either side gives x - 1 to x + 2.
    std::vector<Box> reach;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (!alpha.Clear(x, y)) reach.push_back({Vec2(x - 1, y - 1), Vec2(x + 2, y + 2)});
    return reach;
}

// `shown` less each corner as far as a cut at 45 degrees in texels stays clear of the ink.
std::optional<Octagon> CutCorners(const std::vector<Box>& ink, const Box& shown, Vec2 texels) {
    // One cut for each corner, clockwise from the top left, counted as the distance across plus
    // the distance down from the corner to the nearest ink. Since ink reaches each side of
    // `shown`, two cuts along one side cannot overlap.
    Vec4 cuts(std::numeric_limits<float>::max());
    for (const Box& reach : ink) {
        cuts[0] = std::min(cuts[0], reach.min.x - shown.min.x + reach.min.y - shown.min.y);
        cuts[1] = std::min(cuts[1], shown.max.x - reach.max.x + reach.min.y - shown.min.y);
        cuts[2] = std::min(cuts[2], shown.max.x - reach.max.x + shown.max.y - reach.max.y);
        cuts[3] = std::min(cuts[3], reach.min.x - shown.min.x + shown.max.y - reach.max.y);
    }
    // Ink at the picture's edge reaches past `shown`, which ends there, and would give a negative
    // cut.
    cuts = glm::max(cuts, Vec4(0));
    // Each corner is a triangle with two legs as long as its cut. Four cuts of 10 take 200 texels,
    // which is 0.08 of a part 50 by 50 and so worth it.
    const float cutArea = glm::dot(cuts, cuts) / 2;
    if (cutArea < kLeastCut * shown.Size().x * shown.Size().y) return std::nullopt;
    const Vec2 a = shown.min, b = shown.max;
    const Octagon texelled{{Vec2(a.x + cuts[0], a.y), Vec2(b.x - cuts[1], a.y), Vec2(b.x, a.y + cuts[1]),
                            Vec2(b.x, b.y - cuts[2]), Vec2(b.x - cuts[2], b.y), Vec2(a.x + cuts[3], b.y),
                            Vec2(a.x, b.y - cuts[3]), Vec2(a.x, a.y + cuts[0])}};
    Octagon octagon;
    for (std::size_t i = 0; i < 8; ++i) octagon.corners[i] = texelled.corners[i] / texels;
    return octagon;
}

// The largest clear octagon about the middle of `hollow`, a clear box in texels: the box grown by `s` of its
// half sides, less the corners past `k` of them counted across and down together.
Octagon ClearOctagon(const std::vector<Box>& ink, const Box& hollow, const Box& shown, Vec2 texels) {
    // `hollow` must not be empty, as distances are divided by its half sides.
    const Vec2 middle = hollow.Center(), half = hollow.Size() / 2.0f;
    // How far out each piece of ink begins, in half sides across and down.
    std::vector<Vec2> reaches;
    reaches.reserve(ink.size());
    for (const Box& reach : ink) {
        // Zero along an axis where the ink lies across the middle line.
        const Vec2 away = glm::max(glm::max(reach.min - middle, middle - reach.max), Vec2(0));
        reaches.push_back(away / half);
    }
    // Sorted by the `s` at which the growing box meets each piece, so that the loop meets them in
    // that order.
    std::ranges::sort(reaches, {}, [](Vec2 reach) { return std::max(reach.x, reach.y); });
    const Vec2 room = glm::min(shown.max - middle, middle - shown.min) / half;
    const float widest = std::min(room.x, room.y);
    // The box's area less four triangles with legs of 2s - k. The hollow itself, s = 1 and k = 2,
    // has 4; s = 1.5 with k = 2 has 9 - 2 = 7 and wins.
    const auto area = [](float s, float k) { return 4 * s * s - 2 * (2 * s - k) * (2 * s - k); };
    float bestS = 1, bestK = 2, nearest = std::numeric_limits<float>::max();
    for (const Vec2& reach : reaches) {
        // The box grows until it touches this piece of ink. The pieces before it are already
        // inside the box, so the corners must be cut at the nearest of them.
        const float s = std::min(std::max(reach.x, reach.y), widest), k = std::min(nearest, 2 * s);
        // Past this point the cuts of neighbouring corners would overlap. Later pieces only raise
        // `s` and lower `k`, so none of them can do better.
        if (k < s) break;
        if (area(s, k) > area(bestS, bestK)) bestS = s, bestK = k;
        if (s >= widest) break;
        nearest = std::min(nearest, reach.x + reach.y);
    }
    const Vec2 a = middle - bestS * half, b = middle + bestS * half, cut = (2 * bestS - bestK) * half;
    Octagon octagon{{Vec2(a.x + cut.x, a.y), Vec2(b.x - cut.x, a.y), Vec2(b.x, a.y + cut.y), Vec2(b.x, b.y - cut.y),
                     Vec2(b.x - cut.x, b.y), Vec2(a.x + cut.x, b.y), Vec2(a.x, b.y - cut.y), Vec2(a.x, a.y + cut.y)}};
    for (Vec2& corner : octagon.corners) corner /= texels;
    return octagon;
}

}  // namespace

ClearParts FindClearParts(const Bitmap& bitmap) {
    const IVec2 size(bitmap.width, bitmap.height);
    const AlphaMap alpha(bitmap);
    // Starts inside out; without any ink it stays so, and the check below returns empty boxes.
    IVec2 low = size, high(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (alpha.Clear(x, y)) continue;
            low = glm::min(low, IVec2(x, y));
            high = glm::max(high, IVec2(x + 1, y + 1));
        }
    }
    // At least 1, so that a bitmap without texels divides by one instead of zero.
    const Vec2 texels(glm::max(size, IVec2(1)));
    if (high.x <= low.x) return {{Vec2(0.5f), Vec2(0.5f)}, {Vec2(0.5f), Vec2(0.5f)}};
    // A texel more on each side, which filtering still reads.
    const Box shownTexels{Vec2(glm::max(low - 1, IVec2(0))), Vec2(glm::min(high + 1, size))};
    const Box shown{shownTexels.min / texels, shownTexels.max / texels};

    const auto [from, to] = ClearMiddle(alpha, size);
    // A texel further in on each side, since filtering at the border still reads the ink beside
    // it.
    const Box hollow{Vec2(from + 1) / texels, Vec2(to - 1) / texels};
    const bool worthIt =
        !hollow.Empty() && hollow.Size().x * hollow.Size().y >= kLeastHollow * shown.Size().x * shown.Size().y;
    const std::vector<Box> ink = InkReach(alpha, size);
    const Octagon outline = CutCorners(ink, shownTexels, texels).value_or(Octagon::Of(shown));
    if (!worthIt) {
        // An empty box in the middle of the shown part, so that the inner octagon has a place but
        // no area.
        const Box none{shown.Center(), shown.Center()};
        return {shown, none, outline, Octagon::Of(none)};
    }
    return {shown, hollow, outline, ClearOctagon(ink, {Vec2(from + 1), Vec2(to - 1)}, shownTexels, texels)};
}

SpriteBook& SpriteBook::Shared() {
    static SpriteBook book;
    return book;
}

SpriteBook::SpriteBook() {
    for (const auto& [name, colors] : LoadAsset("ui/palettes.json").Members()) palettes[name] = ReadColors(colors);
    for (const std::string& fileName : ListAssets("ui/sprites")) {
        const Json file = LoadAsset("ui/sprites/" + fileName + ".json");
        for (const auto& [name, json] : file.Members()) {
            // Names are shared by all files and by drawings and aliases alike, so a name can be
            // given only once.
            if (drawings.contains(name) || aliases.contains(name)) json.Fail("is drawn twice");
            if (json.IsString()) {
                aliases[name] = json.AsString();
            } else {
                // "like" looks only in the same file and goes one step: the "like" of the drawing
                // it names is not followed.
                drawings[name] =
                    ReadDrawing(json.Has("like") ? Json::Merge(file[json["like"].AsString()], json) : json);
            }
            drawnNames.push_back(name);
        }
    }
}

const Drawing* SpriteBook::Find(const std::string& name) {
    auto found = drawings.find(name);
    if (found == drawings.end()) {
        // An alias may lead to another alias or to an icon with its palette.
        if (const auto alias = aliases.find(name); alias != aliases.end()) return Find(alias->second);
        // The answer is stored even when there is no such icon, so a wrong name is worked out only
        // once. Map entries do not move, so the pointer returned stays valid as more are added.
        found = drawings.emplace(name, IconDrawing(name)).first;
    }
    const std::optional<Drawing>& drawing = found->second;
    return drawing ? &*drawing : nullptr;
}

// Takes "icon" or "icon:palette". What follows the colon is first looked up as a palette and then
// read as a colour; without a colon the palette is "plain".
std::optional<Drawing> SpriteBook::IconDrawing(const std::string& name) const {
    const std::size_t colon = name.find(':');
    const std::string_view outline = IconOutline(std::string_view(name).substr(0, colon));
    const std::string palette = colon == std::string::npos ? "plain" : name.substr(colon + 1);
    std::vector<Color> colors;
    if (const auto known = palettes.find(palette); known != palettes.end()) {
        colors = known->second;
    } else if (const std::optional<Color> color = Color::Parse(palette)) {
        // A single colour becomes a run from a lighter to a darker shade.
        colors = {Lerp(*color, kWhite, 0.55f), *color, color->Shaded(0.6f)};
    }
    if (outline.empty() || colors.empty()) return std::nullopt;

    const std::string shape = PathShape(outline);
    const Color edge = colors.back().Shaded(0.14f);
    // From the back: shadow, dark edge, fill. The strokes show half their width outside the shape,
    // so the shadow reaches 15 units plus its offset of 10, within the bleed of 32.
    return Drawing{Vec2(kIconSide),
                   32,
                   Vec2(0),
                   true,
                   {{.shape = shape, .stroke = 30, .offset = {0, 10}, .colors = {kBlack.WithAlpha(0.35f)}},
                    {.shape = shape, .stroke = 28, .colors = {edge}},
                    {.shape = shape, .colors = colors}}};
}

const SpritePicture& SpriteBook::Picture(const Drawing& drawing, float density) {
    // A new atlas generation makes the stored regions stale, so they are all dropped. References
    // handed out earlier end with them and should not be kept across frames.
    if (std::exchange(atlasGeneration, Atlas::Shared().Generation()) != Atlas::Shared().Generation()) pictures.clear();
    // The density is compared exactly, so callers should round it to steps or each tiny change of
    // size makes a picture.
    const auto [entry, isNew] = pictures.try_emplace({&drawing, density});
    if (isNew) {
        const FirstUseTimer timer("sprite");
        const Bitmap bitmap = Rasterise(drawing, density);
        const IVec2 last(bitmap.width - 1, bitmap.height - 1);
        // The inner ends of the borders in texels, kept within the bitmap. With slice 20, bleed 4
        // and density 2 in a bitmap 200 wide, the samples lie at 48 and 151.
        const IVec2 from = glm::min(IVec2((drawing.slice + drawing.bleed) * density), last), to = last - from;
        const ClearParts clear = FindClearParts(bitmap);
        // Rows run down, so `to.y` is the bottom: the order is bottom left, bottom right, top
        // right, top left.
        entry->second = {Atlas::Shared().Add(bitmap),
                         {Unpremultiplied(bitmap.At(from.x, to.y)), Unpremultiplied(bitmap.At(to.x, to.y)),
                          Unpremultiplied(bitmap.At(to.x, from.y)), Unpremultiplied(bitmap.At(from.x, from.y))},
                         clear.shown,
                         clear.hollow,
                         clear.outline,
                         clear.inner};
    }
    return entry->second;
}

}  // namespace ember::ui
