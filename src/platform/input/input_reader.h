#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input_frame.h"

union SDL_Event;

namespace ember {

// Turns the window's events into input frames. The mouse's left button is one more finger.
// What the player's keyboard prints on the key that gives `key`. The keys are taken by their place on the keyboard, so
// a letter is the one that the keyboard's layout puts there: on a French keyboard the potion's key reads A, not Q.
// Other keys, and any key where the layout is not known, keep their English caption.
std::string KeyCapOnKeyboard(Key key);
// The same, with `letterAt` answering the layout's lower-case letter at a scancode, or 0 for none.
std::string KeyCapOnKeyboard(Key key, const std::function<char(int scancode)>& letterAt);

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
