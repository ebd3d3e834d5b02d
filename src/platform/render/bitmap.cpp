#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <glm/gtc/packing.hpp>

#include "platform/core/log.h"

namespace ember {

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4) {
    const std::uint32_t packed = glm::packUnorm4x8(fill.Rgba());
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &packed, 4);
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels[(y * width + x) * 4];
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
    const std::uint32_t packed = glm::packUnorm4x8(color.Rgba());
    std::memcpy(&pixels[(y * width + x) * 4], &packed, 4);
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + other.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        std::memcpy(&pixels[(row * width + left) * 4], &other.pixels[((row - y) * other.width + left - x) * 4],
                    (right - left) * 4);
    }
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    // SDL only reads the pixels, but takes no const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("Cannot write {}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

namespace {

// Clips a convex polygon to the side of the line where dot(normal, p) <= limit.
std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(normal, from) - limit, b = glm::dot(normal, to) - limit;
        if (a <= 0) kept.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(glm::mix(from, to, a / (a - b)));
    }
    return kept;
}

float AreaOf(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

std::vector<Vec2> ShownOutline(const Bitmap& bitmap) {
    // Below this share of the square, the corners that more triangles cost the drawing thread pay for the pixels.
    constexpr float kWorthCutting = 0.93f;
    // Levels of fewer pixels than this fill only sprites drawn smaller, which may lose a faint rim under a pixel.
    constexpr int kSmallestLevel = 32;
    const Vec2 texel(1.0f / static_cast<float>(bitmap.width), 1.0f / static_cast<float>(bitmap.height));
    std::array<Vec2, 8> normals;
    std::array<float, 8> reach;
    for (std::size_t k = 0; k < normals.size(); ++k) {
        const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(normals.size());
        normals[k] = {std::cos(angle), std::sin(angle)};
        reach[k] = -1e9f;
    }
    bool shows = false;
    // A sample takes the pixels whose centres lie within one pixel of it, at any level it is drawn from; a pixel of
    // a smaller level shows where any of the pixels it sums shows.
    for (int block = 1; block == 1 || std::max(bitmap.width, bitmap.height) / block >= kSmallestLevel; block *= 2) {
        for (int top = 0; top < bitmap.height; top += block) {
            for (int left = 0; left < bitmap.width; left += block) {
                bool any = false;
                for (int y = top; y < std::min(top + block, bitmap.height) && !any; ++y)
                    for (int x = left; x < std::min(left + block, bitmap.width) && !any; ++x)
                        any = bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3] > 0;
                if (!any) continue;
                shows = true;
                const Vec2 centre = (Vec2(left, top) + static_cast<float>(block) / 2) * texel;
                const Vec2 spread = static_cast<float>(block) * texel;
                for (std::size_t k = 0; k < normals.size(); ++k) {
                    const float far = glm::dot(normals[k], centre) + glm::dot(glm::abs(normals[k]), spread);
                    reach[k] = std::max(reach[k], far);
                }
            }
        }
    }
    if (!shows) return {};
    std::vector<Vec2> outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t k = 0; k < normals.size(); ++k) outline = Clipped(outline, normals[k], reach[k]);
    // Corners that the clipping left a hair apart.
    std::vector<Vec2> corners;
    for (const Vec2& corner : outline)
        if (corners.empty() || glm::distance(corners.back(), corner) > 1e-4f) corners.push_back(corner);
    while (corners.size() > 1 && glm::distance(corners.front(), corners.back()) <= 1e-4f) corners.pop_back();
    if (corners.size() < 3 || AreaOf(corners) > kWorthCutting) return {};
    return corners;
}

}  // namespace ember
