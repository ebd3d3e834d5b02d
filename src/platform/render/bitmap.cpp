/*
 * Fills, reads, overlays and saves blocks of RGBA pixels held in one array, where pixel (x, y)
 * starts at byte (y * width + x) * 4. Single-pixel access does no range check, so callers keep x
 * and y inside; pasting clips for itself.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <glm/gtc/packing.hpp>

#include "platform/core/log.h"

namespace ember {

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4) {
    // Packing clamps each channel to 0..1 and puts red in the lowest byte, which a little-endian
    // machine stores first.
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
    // Without this, a picture wholly to one side would give memcpy a negative length.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        // With x = -2, widths 5 and 10, columns 2 to 4 land on 0 to 2: 12 bytes a row.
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
    // Frees only the wrapper; the pixels stay the bitmap's.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace ember
