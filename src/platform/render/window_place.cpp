/*
 * Fits a window and its frame into the usable part of a screen. RefitWindow leaves a fitting
 * window alone and otherwise starts again from the size first asked for.
 */
#include "platform/render/window_place.h"

#include <algorithm>

namespace ember {

ScreenBox PlaceWindow(ScreenBox usable, int width, int height, WindowFrame frame) {
    const int roomAcross = usable.width - frame.left - frame.right;
    const int roomDown = usable.height - frame.top - frame.bottom;
    // A 1600 x 900 window in 1000 x 770 of room gets min(1, 0.625, 0.856) = 0.625, hence 1000 x
    // 562.
    const float fit = std::min({1.0f, static_cast<float>(roomAcross) / static_cast<float>(width),
                                static_cast<float>(roomDown) / static_cast<float>(height)});
    // Room smaller than the frame makes `fit` zero or negative; the size then stays at 1.
    ScreenBox inside{.width = std::max(1, static_cast<int>(static_cast<float>(width) * fit)),
                     .height = std::max(1, static_cast<int>(static_cast<float>(height) * fit))};
    inside.x = usable.x + frame.left + (roomAcross - inside.width) / 2;
    inside.y = usable.y + frame.top + (roomDown - inside.height) / 2;
    return inside;
}

std::optional<ScreenBox> RefitWindow(ScreenBox usable, int width, int height, int askedWidth, int askedHeight,
                                     WindowFrame frame) {
    if (width + frame.left + frame.right <= usable.width && height + frame.top + frame.bottom <= usable.height)
        return std::nullopt;
    return PlaceWindow(usable, askedWidth, askedHeight, frame);
}

}  // namespace ember
