#pragma once

#include <optional>

namespace ember {

// A window's inside, or the part of a screen that windows may cover, in the screen's units.
struct ScreenBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenBox&) const = default;
};

// What a window manager draws around a window: its title bar and edges.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where a window asked for at `width` x `height` lies so that it and its frame fit within `usable`: as large as asked
// where that fits, else as large as fits, of the same shape, with the frame in the middle of `usable`.
ScreenBox PlaceWindow(ScreenBox usable, int width, int height, WindowFrame frame = {});

// Where a window now `width` x `height`, asked for at `askedWidth` x `askedHeight`, goes once its frame is known: none
// where it and its frame lie within `usable` already, as a window that the window manager maximised does.
std::optional<ScreenBox> RefitWindow(ScreenBox usable, int width, int height, int askedWidth, int askedHeight,
                                     WindowFrame frame);

}  // namespace ember
