#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// What a key means to the game. A key acts only by pressing the on-screen control that names it.
enum class Key {
    None,
    Attack,
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
    Potion,
    Back,
    Menu,
    Confirm,
    Up,
    Down,
    Left,
    Right,
    Erase,
    Melee,  // the three classes' tabs
    Gun,
    Magic,
    Floors,
    Challenge,  // the other two runs beside the floors
    Arena,
    Video,       // an offer paid for by watching a video: a revival, a boost
    ReviveGold,  // the revival paid for in gold
    Buy,         // the boost shop, from a floor's door
    Delete,      // the saved hero, on the title
    Leaderboard,
    TopTen,
    Retry,   // a floor once more, from its result
    Upload,  // the cloud copy, on the way out
};

// What is printed on the key: "Space", "1", "Esc".
std::string_view KeyCaption(Key key);
// The key with that caption or name ("space", "attack", "w", "escape"), in any case.
std::optional<Key> KeyNamed(std::string_view name);

struct KeyEvent {
    Key key = Key::None;
    bool down = true;

    bool operator==(const KeyEvent&) const = default;
};

struct Touch {
    enum class Kind { Down, Move, Up };

    int finger = 0;
    Kind kind = Kind::Down;
    Vec2 position{0};  // Pixels from the screen's top left corner.

    bool operator==(const Touch&) const = default;
};

// All that the player did during one frame, in order.
struct InputFrame {
    std::vector<Touch> touches;
    std::vector<KeyEvent> keys;
    std::optional<Vec2> mouse;  // Where the mouse moved to, if it moved.
    std::optional<Vec2> lean;   // A new analogue lean of the stick, held until the next one.
    float wheel = 0;            // Notches; positive is away from the player.
    std::string typed;          // UTF-8.
    bool focusLost = false;
    bool quit = false;

    bool operator==(const InputFrame&) const = default;
};

}  // namespace ember
