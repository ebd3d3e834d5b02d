#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input_frame.h"

union SDL_Event;

namespace ember {

// Turns the window's events into input frames. The mouse's left button is one more finger.
class InputReader {
public:
    // Empties the event queue. `screen` is the drawable size in pixels.
    InputFrame Read(Vec2 screen);

private:
    void Translate(const SDL_Event& event, Vec2 screen, InputFrame& frame);
    int FingerNumber(std::int64_t id);

    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace ember
