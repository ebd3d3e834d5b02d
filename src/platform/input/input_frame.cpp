/*
 * Ties keys to their printed captions and their names in one table, which is searched both ways:
 * KeyCaption goes from key to caption, KeyNamed from a word to its key. Rows are tried from the
 * top and the first match wins, so a word must not stand in two rows.
 */
#include "platform/input/input_frame.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ember {
namespace {

struct KeyNames {
    Key key;
    std::string_view caption;
    std::string_view name;
    std::string_view otherName{};
};

// The row count is part of the type and has to grow with the table. Key::None has no row, so its
// caption is empty.
constexpr std::array<KeyNames, 29> kKeys{{
    {Key::Attack, "Space", "attack"},
    {Key::Skill1, "1", "skill1"},
    {Key::Skill2, "2", "skill2"},
    {Key::Skill3, "3", "skill3"},
    {Key::Skill4, "4", "skill4"},
    {Key::Skill5, "5", "skill5"},
    {Key::Potion, "Q", "potion"},
    {Key::Back, "Esc", "back", "escape"},
    {Key::Menu, "Tab", "menu"},
    {Key::Confirm, "Enter", "confirm", "return"},
    {Key::Up, "W", "up"},
    {Key::Down, "S", "down"},
    {Key::Left, "A", "left"},
    {Key::Right, "D", "right"},
    {Key::Erase, "Backspace", "erase"},
    {Key::Melee, "X", "melee"},
    {Key::Gun, "C", "gun"},
    {Key::Magic, "V", "magic"},
    {Key::Floors, "F", "floors"},
    {Key::Challenge, "H", "challenge"},
    {Key::Arena, "N", "arena"},
    {Key::Video, "R", "video", "revive"},
    {Key::ReviveGold, "G", "revivegold"},
    {Key::Buy, "B", "buy"},
    {Key::Delete, "Del", "delete"},
    {Key::Leaderboard, "L", "leaderboard"},
    {Key::TopTen, "P", "topten"},
    {Key::Retry, "T", "retry"},
    {Key::Upload, "U", "upload"},
}};

// An empty word matches nothing. Otherwise an empty name would equal the unset otherName of the
// first row and give Attack.
bool SameWord(std::string_view a, std::string_view b) {
    return !a.empty() && std::ranges::equal(
                             a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view KeyCaption(Key key) {
    const auto found = std::ranges::find(kKeys, key, &KeyNames::key);
    return found == kKeys.end() ? "" : found->caption;
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const KeyNames& row : kKeys) {
        if (SameWord(name, row.caption) || SameWord(name, row.name) || SameWord(name, row.otherName)) return row.key;
    }
    return std::nullopt;
}

}  // namespace ember
