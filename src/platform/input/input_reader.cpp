/*
 * Drains SDL's event queue into one InputFrame per call of Read, with Translate adding events in
 * the order they arrive. The mouse acts as finger 0, while real fingers get small numbers from 1
 * that the reader remembers between frames until they lift. Key captions are found by searching
 * the same scancode table that reads key presses, so a label and the key it stands for cannot
 * drift apart.
 */
#include "platform/input/input_reader.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace ember {
namespace {

constexpr int kMouseFinger = 0;

// By place on the keyboard, so that the stick's four keys stay together in every layout.
Key KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Attack;
        case SDL_SCANCODE_1: return Key::Skill1;
        case SDL_SCANCODE_2: return Key::Skill2;
        case SDL_SCANCODE_3: return Key::Skill3;
        case SDL_SCANCODE_4: return Key::Skill4;
        case SDL_SCANCODE_5: return Key::Skill5;
        case SDL_SCANCODE_Q: return Key::Potion;
        // Android's back button arrives as AC_BACK.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_TAB: return Key::Menu;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Confirm;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_BACKSPACE: return Key::Erase;
        // Not Z, which trades places with Y on many keyboards.
        case SDL_SCANCODE_X: return Key::Melee;
        case SDL_SCANCODE_C: return Key::Gun;
        case SDL_SCANCODE_V: return Key::Magic;
        case SDL_SCANCODE_F: return Key::Floors;
        // Away from the keys of a fight, so that a stray press opens no window. Letters only where German
        // keyboards have them too: not Y or Z.
        case SDL_SCANCODE_H: return Key::Challenge;
        case SDL_SCANCODE_N: return Key::Arena;
        // Far from the keys of a fight, so that a press meant for the last blow spends nothing.
        case SDL_SCANCODE_R: return Key::Video;
        case SDL_SCANCODE_G: return Key::ReviveGold;
        case SDL_SCANCODE_B: return Key::Buy;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_L: return Key::Leaderboard;
        case SDL_SCANCODE_P: return Key::TopTen;
        case SDL_SCANCODE_T: return Key::Retry;
        case SDL_SCANCODE_U: return Key::Upload;
        default: return Key::None;
    }
}

// The mouse reports in window units, which are larger than pixels on a dense screen.
Vec2 MousePixel(Uint32 windowId, int x, int y, Vec2 screen) {
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // Without a known window size the point is passed on unscaled, which also avoids dividing by
    // zero. In a window of 800 by 600 units drawn at 1600 by 1200 pixels, (100, 50) becomes (200,
    // 100).
    if (width <= 0 || height <= 0) return {x, y};
    return Vec2(x, y) * screen / Vec2(width, height);
}

void ReadKey(const SDL_KeyboardEvent& event, InputFrame& frame) {
    const Key key = KeyAt(event.keysym.scancode);
    const bool down = event.state == SDL_PRESSED;
    // Presses with Alt or the system key held, such as Alt+Tab, are left to the desktop. Releases
    // still pass, so a key pressed before the modifier does not stay down for the game. Of the
    // repeats of a held key, those of Erase count, so that holding it goes on deleting.
    const bool forTheDesktop = down && (event.keysym.mod & (KMOD_ALT | KMOD_GUI)) != 0;
    if (key == Key::None || forTheDesktop || (event.repeat && key != Key::Erase)) return;
    frame.keys.push_back({key, down});
}

// Gives 0 for a key whose letter lies outside a to z, as on a Cyrillic layout, and the caller then
// keeps the English caption.
char LayoutLetterAt(int scancode) {
    const SDL_Keycode letter = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter) : 0;
}

}  // namespace

std::string KeyCapOnKeyboard(Key key) {
    return KeyCapOnKeyboard(key, LayoutLetterAt);
}

std::string KeyCapOnKeyboard(Key key, const std::function<char(int scancode)>& letterAt) {
    const std::string english(KeyCaption(key));
    // Captions such as "1" or "Esc" are not single letters and are returned unchanged.
    if (english.size() != 1 || !std::isalpha(static_cast<unsigned char>(english[0]))) return english;
    // The first scancode that gives the key decides. Letters have lower scancodes than the arrows,
    // so Up is labelled from the W key and not from the up arrow, which prints no letter.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (KeyAt(static_cast<SDL_Scancode>(code)) != key) continue;
        const char letter = letterAt(code);
        return letter ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) : english;
    }
    return english;
}

InputFrame InputReader::Read(Vec2 screen) {
    InputFrame frame;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, screen, frame);
    return frame;
}

void InputReader::Translate(const SDL_Event& event, Vec2 screen, InputFrame& frame) {
    switch (event.type) {
        case SDL_QUIT: frame.quit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) frame.focusLost = true;
            // A place outside the screen, because leaving the value unset would mean that the
            // mouse had not moved.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) frame.mouse = Vec2(-1);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ReadKey(event.key, frame); break;
        // Several pieces of text may arrive within one frame, so they are joined.
        case SDL_TEXTINPUT: frame.typed += event.text.text; break;
        case SDL_MOUSEWHEEL: frame.wheel += event.wheel.preciseY; break;
        case SDL_MOUSEMOTION: {
            // SDL can report a touch a second time as a mouse event, and the mouse as a touch.
            // Both copies are dropped, here and below, or one press would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 pixel = MousePixel(event.motion.windowID, event.motion.x, event.motion.y, screen);
            frame.mouse = pixel;
            // Moves without the left button held change the pointer's place but are no drag.
            if (event.motion.state & SDL_BUTTON_LMASK)
                frame.touches.push_back({kMouseFinger, Touch::Kind::Move, pixel});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            frame.touches.push_back({kMouseFinger,
                                     event.button.state == SDL_PRESSED ? Touch::Kind::Down : Touch::Kind::Up,
                                     MousePixel(event.button.windowID, event.button.x, event.button.y, screen)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const Touch::Kind kind = event.type == SDL_FINGERDOWN ? Touch::Kind::Down
                                     : event.type == SDL_FINGERUP ? Touch::Kind::Up
                                                                  : Touch::Kind::Move;
            const int finger = FingerNumber(event.tfinger.fingerId);
            // SDL gives a finger's place as shares of the window: (0.5, 0.25) on a screen of 1600
            // by 1200 is (800, 300).
            frame.touches.push_back({finger, kind, Vec2(event.tfinger.x, event.tfinger.y) * screen});
            // Freed after the Up is recorded, so that the release carries the same number as the
            // press.
            if (kind == Touch::Kind::Up) fingers[static_cast<std::size_t>(finger - 1)].reset();
            break;
        }
        default: break;
    }
}

// Looks for the finger's own slot first, then a free one, then adds one; taking a free slot first
// could give a known finger a second number. If ids 70 and 80 hold 1 and 2 and 70 lifts, the next
// new id gets 1 while 80 stays 2.
int InputReader::FingerNumber(std::int64_t id) {
    auto slot = std::ranges::find(fingers, std::optional(id));
    if (slot == fingers.end()) slot = std::ranges::find_if(fingers, [](const auto& taken) { return !taken; });
    if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
    *slot = id;
    return kMouseFinger + 1 + static_cast<int>(slot - fingers.begin());
}

}  // namespace ember
