#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/identity.h"

namespace ember {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeats = false;
    bool mipmaps = false;
    // 0 multiplies a surface's paint; towards 1 the texture hides the paint's hue, as ice does.
    float covers = 0;
    // The nearest texel, for a picture only ever drawn a texel to a pixel: filtering there changes nothing, and the
    // software rasteriser reads one texel instead of four.
    bool nearest = false;
};

// How far a picture's alpha reaches at each of `kSteps`, in the bytes it is stored in: a sample outside
// `boxes[level][i]` (left, top, right, bottom, in texture coordinates), filtered or not, from that mipmap level or a
// finer one, reads only texels under `kSteps[i]`.
struct TextureReach {
    static constexpr std::array<int, 15> kSteps{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192};
    using Boxes = std::array<Vec4, kSteps.size()>;

    static TextureReach Of(const Bitmap& bitmap);

    std::vector<Boxes> levels;  // down to a single texel
    int peak = 0;               // the strongest texel's alpha
};

// A picture for drawing; v = 0 is its top row. Nothing is generated or uploaded before the first draw, so textures
// cost nothing in a run without a display.
class Texture {
public:
    Texture(std::string name, int width, int height, std::function<Bitmap()> source, TextureOptions options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Generated from assets/textures/<name>.json (see texture_recipe.h), once per name.
    static TexturePtr Load(std::string_view name);
    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});
    // Something for a camera to draw to. Its colours are premultiplied by alpha.
    static TexturePtr Target(int width, int height, TextureOptions options = {});
    // How many exist, and how many of them hold a GL texture.
    static int Living();
    static int Uploaded();

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }
    // Known once the picture is made, on its first draw; never for a camera's picture, one that repeats or one
    // larger than a sprite is.
    const TextureReach* Reach() const { return reach ? &*reach : nullptr; }

    // The GL texture. Needs a display.
    unsigned GlName();
    // This texture's own, which no other one gets where this one lay.
    std::uint64_t Identity() const { return identity.Value(); }
    // How often a camera has drawn into it: a picture that shows this one changes with it.
    std::uint32_t Drawings() const { return drawings; }
    void Drawn() { ++drawings; }

private:
    std::string name;
    int width;
    int height;
    std::function<Bitmap()> source;
    TextureOptions options;
    unsigned glName = 0;
    int context = 0;
    std::uint32_t drawings = 0;
    std::optional<TextureReach> reach;
    ember::Identity identity;
};

}  // namespace ember
