/*
 * Paints a vector drawing into a bitmap, layer by layer. Cover has SDL_image render a layer's
 * shape as SVG and keeps only its alpha as a mask, which may then be blurred; PaintAt supplies the
 * colour, and Rasterise blends the two into a picture of premultiplied floats. Bytes are made only
 * at the end, so rounding does not add up over the layers.
 */
#include "platform/ui/draw/drawing.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"

namespace ember::ui {
namespace {

// How much of each pixel a shape covers.
struct Mask {
    int width, height;
    std::vector<float> cover;

    float& At(int x, int y) { return cover[static_cast<std::size_t>(y * width + x)]; }
};

Mask Cover(const Layer& layer, const Drawing& drawing, glm::ivec2 pixels) {
    // Taken per axis from the rounded pixel size, so the drawing fills the bitmap exactly. The
    // bleed counts on both sides: 32 units with a bleed of 4 span 40, and 60 pixels give a scale
    // of 1.5.
    const Vec2 scale = Vec2(pixels) / (drawing.size + 2 * drawing.bleed);
    // The shape is drawn in white, since its colour is never read. The bleed shifts it inwards to
    // leave room for shadows at the top and left.
    const std::string svg = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({:f},{:f}) translate({:f},{:f})">)svg"
        R"svg(<{} fill="{}" stroke="{}" stroke-width="{:f}" stroke-linejoin="round" stroke-linecap="round"/></g></svg>)svg",
        pixels.x, pixels.y, scale.x, scale.y, drawing.bleed + layer.offset.x, drawing.bleed + layer.offset.y,
        layer.shape, layer.filled ? "#fff" : "none", layer.stroke > 0 ? "#fff" : "none", layer.stroke);

    Mask mask{pixels.x, pixels.y, std::vector<float>(static_cast<std::size_t>(pixels.x * pixels.y))};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"), SDL_FreeSurface);
    if (!surface) {
        Log::Error("cannot draw the shape <{:.40}>: {}", layer.shape, IMG_GetError());
        // The mask is still all zero here, so this layer paints nothing and the others go on.
        return mask;
    }
    // The bounds of both sizes hold, in case the rendered surface differs from the size asked for.
    for (int y = 0; y < std::min(pixels.y, surface->h); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < std::min(pixels.x, surface->w); ++x)
            mask.At(x, y) = static_cast<float>(row[x * 4 + 3]) / 255;
    }
    return mask;
}

// Averages along each row and writes the result transposed, so that two calls blur both ways.
Mask BlurRowsAndTranspose(Mask& mask, int radius) {
    Mask result{mask.height, mask.width, std::vector<float>(mask.cover.size())};
    for (int y = 0; y < mask.height; ++y) {
        float sum = 0;
        // A running sum over 2 * radius + 1 pixels. It starts left of the row so that the window
        // is half filled at pixel 0. Pixels beyond the edge count as empty: with radius 2, a row
        // that begins 1, 1, 1 gives 3 / 5 there.
        for (int x = -radius; x < mask.width; ++x) {
            if (x + radius < mask.width) sum += mask.At(x + radius, y);
            if (x - radius > 0) sum -= mask.At(x - radius - 1, y);
            // Adding and subtracting floats can leave a sum slightly below zero.
            if (x >= 0) result.At(y, x) = std::max(sum, 0.0f) / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

// With nothing above the threshold the box stays inside out, which PaintAt tests for before
// dividing by its size.
Box Extent(Mask& mask) {
    Box box{Vec2(mask.width, mask.height), Vec2(0)};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.At(x, y) > 0.1f) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
        }
    }
    return box;
}

// Needs at least one colour. With three, a point 0.75 of the way along gives stop 1.5, halfway
// between the second and the third. At the very end index + 1 runs past the last colour and is
// held to it.
Vec4 PaintAt(const Layer& layer, const Box& extent, Vec2 pixel) {
    const auto premultiplied = [&](std::size_t index) {
        const Color& color = layer.colors[std::min(index, layer.colors.size() - 1)];
        return Vec4(color.r, color.g, color.b, 1) * color.a;
    };
    if (layer.colors.size() == 1 || extent.Empty()) return premultiplied(0);

    const Vec2 within = (pixel - extent.min) / extent.Size();
    const float along = layer.run == Layer::Run::Down     ? within.y
                        : layer.run == Layer::Run::Across ? within.x
                                                          : glm::length(within * 2.0f - 1.0f);
    const float stop = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(layer.colors.size() - 1);
    const auto index = static_cast<std::size_t>(stop);
    return glm::mix(premultiplied(index), premultiplied(index + 1), stop - static_cast<float>(index));
}

}  // namespace

Bitmap Rasterise(const Drawing& drawing, float density) {
    // At least one pixel each way, however small the drawing or the density.
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round((drawing.size + 2 * drawing.bleed) * density)), 1);
    std::vector<Vec4> picture(static_cast<std::size_t>(pixels.x * pixels.y), Vec4(0));

    for (const Layer& layer : drawing.layers) {
        Mask mask = Cover(layer, drawing, pixels);
        // Measured before the blur, so the colours run over the sharp shape and not over its soft
        // rim.
        const Box extent = Extent(mask);
        if (layer.blur > 0) {
            // Three box blurs come close to a Gaussian.
            const int radius = std::max(1, static_cast<int>(std::lround(layer.blur * density / 3)));
            // Six passes are three in each direction, and the even number turns the mask back
            // upright. A blur of 6 at density 2 gives radius 4.
            for (int pass = 0; pass < 6; ++pass) mask = BlurRowsAndTranspose(mask, radius);
        }
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x) {
                if (mask.At(x, y) <= 0) continue;
                Vec4& below = picture[static_cast<std::size_t>(y * pixels.x + x)];
                const Vec4 paint = PaintAt(layer, extent, Vec2(x, y) + 0.5f) * mask.At(x, y);
                // Over lays the paint on top, Inside scales it by the alpha already there, which
                // leaves that alpha unchanged, and Erase adds none and only takes away. For an
                // alpha of 0.5 below and 0.4 in the paint they give 0.7, 0.5 and 0.3.
                const float share = layer.blend == Layer::Blend::Over     ? 1
                                    : layer.blend == Layer::Blend::Inside ? below.a
                                                                          : 0;
                below = paint * share + below * (1 - paint.a);
            }
        }
    }

    Bitmap bitmap(pixels.x, pixels.y);
    auto byte = bitmap.pixels.begin();
    // Written row by row from the top, four bytes a pixel; values above 1 are cut off at 255.
    for (const Vec4& pixel : picture) {
        for (int channel = 0; channel < 4; ++channel) {
            *byte++ = static_cast<std::uint8_t>(std::lround(std::clamp(pixel[channel], 0.0f, 1.0f) * 255));
        }
    }
    return bitmap;
}

}  // namespace ember::ui
