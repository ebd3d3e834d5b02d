#include "platform/render/texture.h"

#include <algorithm>
#include <map>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/render/first_use.h"
#include "platform/render/gl.h"
#include "platform/render/texture_recipe.h"

namespace ember {
namespace {

TexturePtr Generate(std::string_view name) {
    try {
        const TextureRecipe recipe(name);
        return std::make_shared<Texture>(
            std::string(name), recipe.width, recipe.height, [recipe] { return recipe.Paint(); }, recipe.options);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return Texture::FromBitmap(Bitmap(1, 1, kWhite));
    }
}

// Pictures up to this size are measured for their reach when they are made: sprites are no larger.
constexpr int kMeasuredTexels = 256 * 256;

// The box (left, top, right, bottom) that holds both.
template <class Box>
Box Joined(const Box& a, const Box& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// The texel bounds of the texels at or above each step.
using Found = std::array<glm::ivec4, TextureReach::kSteps.size()>;

Found FindSteps(const std::vector<std::uint8_t>& alphas, int width, int height) {
    // The highest step each alpha reaches, plus one; 0 below the first.
    static const std::array<std::uint8_t, 256> kStepOf = [] {
        std::array<std::uint8_t, 256> steps{};
        for (int alpha = 0; alpha < 256; ++alpha)
            steps[alpha] = static_cast<std::uint8_t>(std::ranges::upper_bound(TextureReach::kSteps, alpha) -
                                                     TextureReach::kSteps.begin());
        return steps;
    }();
    // At first those whose alpha reaches the step and no further one.
    Found found;
    found.fill({width, height, -1, -1});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int step = kStepOf[alphas[static_cast<std::size_t>(y) * width + x]];
            if (step == 0) continue;
            glm::ivec4& box = found[step - 1];
            box = Joined(box, {x, y, x, y});
        }
    }
    for (std::size_t i = found.size() - 1; i-- > 0;) {
        found[i] = Joined(found[i], found[i + 1]);
    }
    return found;
}

// The next mipmap level's alphas, each the strongest of those its filter may read: whatever the driver's filter, an
// average of texels under a step stays under it.
std::vector<std::uint8_t> Shrunk(const std::vector<std::uint8_t>& alphas, int width, int height) {
    const int shrunkWidth = std::max(width / 2, 1), shrunkHeight = std::max(height / 2, 1);
    std::vector<std::uint8_t> shrunk(static_cast<std::size_t>(shrunkWidth) * shrunkHeight);
    for (int y = 0; y < shrunkHeight; ++y) {
        for (int x = 0; x < shrunkWidth; ++x) {
            std::uint8_t most = 0;
            for (int row = std::max(2 * y - 1, 0); row <= std::min(2 * y + 2, height - 1); ++row)
                for (int column = std::max(2 * x - 1, 0); column <= std::min(2 * x + 2, width - 1); ++column)
                    most = std::max(most, alphas[static_cast<std::size_t>(row) * width + column]);
            shrunk[static_cast<std::size_t>(y) * shrunkWidth + x] = most;
        }
    }
    return shrunk;
}

}  // namespace

TextureReach TextureReach::Of(const Bitmap& bitmap) {
    TextureReach reach;
    int width = bitmap.width, height = bitmap.height;
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < alphas.size(); ++i) alphas[i] = bitmap.pixels[i * 4 + 3];
    for (const std::uint8_t alpha : alphas) reach.peak = std::max<int>(reach.peak, alpha);
    while (width > 0 && height > 0) {
        const Found found = FindSteps(alphas, width, height);
        const Vec2 size(width, height);
        Boxes& boxes = reach.levels.emplace_back();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A filtered sample reads the two texels whose centres lie on either side of it, so the box reaches the
            // centres of the texels just beyond the outer ones.
            const glm::ivec4& box = found[i];
            boxes[i] = box.z < box.x
                           ? Vec4(0.5f)
                           : glm::clamp(Vec4((Vec2(box.x, box.y) - 0.5f) / size, (Vec2(box.z, box.w) + 1.5f) / size),
                                        0.0f, 1.0f);
            // Drawn smaller, the picture may read this level or a finer one anywhere.
            if (reach.levels.size() > 1 && box.z >= box.x) {
                boxes[i] = Joined(boxes[i], reach.levels[reach.levels.size() - 2][i]);
            }
        }
        if (width == 1 && height == 1) break;
        alphas = Shrunk(alphas, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return reach;
}

namespace {
int living = 0;
int uploaded = 0;
}  // namespace

Texture::Texture(std::string name, int width, int height, std::function<Bitmap()> source, TextureOptions options)
    : name(std::move(name)), width(width), height(height), source(std::move(source)), options(options) {
    ++living;
}

Texture::~Texture() {
    --living;
    if (glName) --uploaded;
    if (glName && context == gl::Context()) glDeleteTextures(1, &glName);
}

int Texture::Living() {
    return living;
}

int Texture::Uploaded() {
    return uploaded;
}

TexturePtr Texture::Load(std::string_view name) {
    // Assets never change, so worlds may share what is made of them.
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    const auto found = loaded.find(name);
    return found != loaded.end() ? found->second : loaded.emplace(name, Generate(name)).first->second;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    const int width = bitmap.width, height = bitmap.height;
    return std::make_shared<Texture>(
        "", width, height, [bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::Target(int width, int height, TextureOptions options) {
    return std::make_shared<Texture>("", std::max(width, 1), std::max(height, 1), nullptr, options);
}

unsigned Texture::GlName() {
    if (glName && context == gl::Context()) return glName;
    FirstUseTimer timer("texture");
    timer.name = name.empty() ? fmt::format("{}x{}", width, height) : name;
    context = gl::Context();
    if (!glName) ++uploaded;
    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    const Bitmap bitmap = source ? source() : Bitmap(width, height);
    if (source && !options.repeats && !reach && width * height <= kMeasuredTexels) reach = TextureReach::Of(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint smallest = options.nearest ? GL_NEAREST : options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smallest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, options.nearest ? GL_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return glName;
}

}  // namespace ember
