#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace ember {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeats = false;
    bool mipmaps = false;
    // 0 multiplies a surface's paint; towards 1 the texture hides the paint's hue, as ice does.
    float covers = 0;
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
    static TexturePtr Target(int width, int height);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }

    // The GL texture. Needs a display.
    unsigned GlName();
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
};

}  // namespace ember
