/*
 * Paints a square, seamlessly repeating picture of stone or soil from a recipe. The recipe is read
 * from JSON, its size in metres fixes the pixel count, and a painter built from it computes a
 * colour and a height for every pixel. Each pixel starts as paving or soil, then takes cracks,
 * grain and growth in that order, since growth looks at the height that the earlier steps leave. A
 * second pass turns height differences into light and shade, which needs the finished heights of
 * neighbouring pixels.
 */
#include "content/world/surface_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/world/stone_pattern.h"
#include "content/world/tiling_noise.h"
#include "platform/core/json.h"

namespace ember {
namespace {

// A little more than the play camera shows at 1280 x 720.
constexpr float kPixelsPerMetre = 64;
constexpr float kBevelMetres = 0.075f;
constexpr float kReliefContrast = 0.75f;

struct Texel {
    Vec3 color;
    float height;  // 0 in a joint, about 1 on a stone
};

class Painter {
public:
    explicit Painter(const SurfaceRecipe& recipe)
        : recipe(recipe),
          noise(recipe.seed),
          fieldStones(recipe.grid, recipe.seed),
          crackLines(glm::ivec2(Repeats(0.9f)), recipe.seed + 1) {
        // Without sizes the optional stays empty, and paving falls back to the irregular stones.
        if (!recipe.sizes.empty()) cutStones.emplace(recipe.grid, recipe.sizes, recipe.seed);
    }

    Texel At(Vec2 point, float speck) const {
        const float broad = noise.At(point);
        const float mottle = noise.At(point * Repeats(3) + 0.31f);
        const float fine = noise.At(Vec2(point.y, point.x) * Repeats(1.4f) + 0.67f);
        // Dividing by the width in metres makes `ragged` a length: at 0.05 a joint strays by up to
        // 5 cm along each axis.
        const Vec2 wander = (Vec2(mottle, fine) - 0.5f) / recipe.metres;

        Texel texel = recipe.grid.x > 1 ? Paving(point + wander * (2 * recipe.ragged), fine) : Soil(point, mottle);
        if (recipe.cracks > 0) Crack(texel, point + wander * 0.3f);
        // With all three noises at 0.5 their sum is 0.925, so grain varies the colour around its
        // own brightness.
        texel.color *= 1 + (broad - 0.5f) * 0.3f + recipe.grain * (mottle + fine * 0.6f + speck * 0.25f - 0.925f);
        texel.height += recipe.grain * (fine * 0.9f + glm::smoothstep(0.56f, 0.6f, mottle) * 0.35f);

        // Low spots are covered first: height 0 adds 0.23, height 1 only 0.03.
        const float cover = noise.At(point + 0.43f) + (fine - 0.5f) * 0.1f + (1.15f - texel.height) * 0.2f;
        const float edge = 0.95f - recipe.overgrown * 0.6f;
        const float grown = recipe.overgrown > 0 ? glm::smoothstep(edge - 0.11f, edge + 0.11f, cover) : 0;
        texel.color = glm::mix(texel.color, recipe.growth.Rgb() * (0.68f + fine * 0.45f + speck * 0.2f), grown * 0.9f);
        texel.height = glm::mix(texel.height, 0.7f + fine * 0.6f, grown * 0.8f);
        return texel;
    }

private:
    // The whole number of times that a feature of this size fits into the picture, so that it still tiles.
    float Repeats(float featureMetres) const { return std::max(1.0f, std::round(recipe.metres / featureMetres)); }

    Texel Paving(Vec2 point, float fine) const {
        const StoneSample sample = cutStones ? cutStones->At(point) : fieldStones.At(point);
        // The roll depends on stone and purpose alone, so all pixels of a stone agree; each trait
        // needs a number of its own to vary independently.
        const auto roll = [&](int purpose) { return LatticeHash(sample.stone, purpose, recipe.seed); };
        if (roll(0) < recipe.missing) return {recipe.joint.Rgb() * (1.1f + fine), fine * 0.5f};

        const float chipped = std::max(fine - 0.6f, 0.0f) * 0.3f;
        // Metres past the joint's edge, negative within the joint. Only half the width comes off,
        // since the stone across the joint gives up the other half.
        const float inside = sample.toJoint * recipe.metres - recipe.jointWidth * 0.5f - chipped;
        const Vec2 tilt = Vec2(roll(1), roll(2)) - 0.5f;
        const auto pick = static_cast<std::size_t>(roll(3) * static_cast<float>(recipe.stones.size()));
        const float tone = 0.88f + roll(4) * 0.22f + glm::dot(tilt, sample.fromMiddle) * recipe.metres * 0.3f;
        const Vec3 face = recipe.stones[pick].Rgb() * tone * (0.84f + 0.16f * glm::smoothstep(0.0f, 0.22f, inside));
        return {glm::mix(recipe.joint.Rgb(), face, glm::smoothstep(-0.012f, 0.014f, inside)),
                glm::smoothstep(-0.02f, kBevelMetres, inside)};
    }

    Texel Soil(Vec2 point, float mottle) const {
        const float patch = glm::smoothstep(0.35f, 0.65f, noise.At(point * 2.0f + 0.5f) + (mottle - 0.5f) * 0.4f);
        // Crossing the picture adds a whole number of waves, `Repeats` along x and twice that
        // along y, so the ripples meet at the borders.
        const float wave = (point.x + point.y * 2) * Repeats(1.6f) + noise.At(point + 0.2f) * 3;
        return {glm::mix(recipe.stones.front().Rgb(), recipe.stones.back().Rgb(), patch),
                1 + recipe.ripples * std::sin(wave * 2 * std::numbers::pi_v<float>)};
    }

    void Crack(Texel& texel, Vec2 point) const {
        const float weakness = noise.At(point * 3.0f + 0.83f) - (0.72f - recipe.cracks * 0.3f);
        // Leaving here also keeps the width above zero, as smoothstep needs two distinct edges.
        if (weakness <= 0) return;
        const float width = std::min(weakness * 0.3f, 0.03f);
        const float open = 1 - glm::smoothstep(0.0f, width, crackLines.At(point).toJoint * recipe.metres);
        texel.color = glm::mix(texel.color, recipe.joint.Rgb(), open * 0.55f);
        texel.height *= 1 - open * 0.35f;
    }

    // A reference, so the recipe must outlive the painter; declared first because `Repeats` reads
    // it while the later members are initialised.
    const SurfaceRecipe& recipe;
    TilingNoise noise;
    std::optional<CutStones> cutStones;
    FieldStones fieldStones;
    FieldStones crackLines;
};

}  // namespace

SurfaceRecipe SurfaceRecipe::Read(const Json& row) {
    row.AllowKeys({"metres", "grid", "sizes", "stones", "joint", "jointWidth", "ragged", "missing", "cracks", "grain",
                   "ripples", "growth", "overgrown", "seed"});
    SurfaceRecipe recipe;
    recipe.metres = row.Get("metres", recipe.metres);
    recipe.grid = glm::max(row.Get("grid", Vec2(1)), 1.0f);
    for (const Json& size : row["sizes"].Items()) recipe.sizes.emplace_back(glm::max(size.AsVec2(), 1.0f));
    for (const Json& color : row["stones"].Items()) recipe.stones.push_back(color.AsColor());
    // Soil takes the first and last colour and paving picks by index, so an empty list would leave
    // them nothing to read.
    if (recipe.stones.empty()) row["stones"].Fail("needs a colour");
    recipe.joint = row.Get("joint", recipe.joint);
    recipe.jointWidth = row.Get("jointWidth", recipe.jointWidth);
    recipe.ragged = row.Get("ragged", recipe.ragged);
    recipe.missing = row.Get("missing", recipe.missing);
    recipe.cracks = row.Get("cracks", recipe.cracks);
    recipe.grain = row.Get("grain", recipe.grain);
    recipe.ripples = row.Get("ripples", recipe.ripples);
    recipe.growth = row.Get("growth", recipe.growth);
    recipe.overgrown = row.Get("overgrown", recipe.overgrown);
    recipe.seed = row.Get("seed", 0);
    return recipe;
}

int SurfacePixels(const SurfaceRecipe& recipe) {
    return static_cast<int>(recipe.metres * kPixelsPerMetre);
}

Bitmap PaintSurface(const SurfaceRecipe& recipe) {
    const int size = SurfacePixels(recipe);
    const Painter painter(recipe);
    std::vector<Texel> texels;
    texels.reserve(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            texels.push_back(painter.At(Vec2(x, y) / static_cast<float>(size), LatticeHash(x, y, recipe.seed)));
        }
    }

    // The relief is painted in, lit from the picture's top left.
    Bitmap bitmap(size, size);
    // Wrapping lets the relief run on across the borders: x = -1 reads the last column.
    const auto height = [&](int x, int y) { return texels[(y + size) % size * size + (x + size) % size].height; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Positive where the surface rises to the right or downward, thus facing the light: a
            // difference of 0.1 both ways gives 0.1 and brightens by 7.5 %.
            const float slope =
                (height(x + 1, y) - height(x - 1, y)) * 0.4f + (height(x, y + 1) - height(x, y - 1)) * 0.6f;
            const Vec3 color = texels[y * size + x].color * (1 + slope * kReliefContrast);
            bitmap.Set(x, y, {color.r, color.g, color.b, 1});
        }
    }
    return bitmap;
}

}  // namespace ember
