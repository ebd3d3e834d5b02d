#pragma once

#include <string>

#include "game/text/localization_text.h"

namespace ember {

// A level's short name: the number and, right after it, the text of "Game_Leader_Floor", which the table writes as a
// suffix, and as the same one as "Game_Die_Floor", so that a language names a floor one way wherever it shows:
// "12F", "12층", "12階", "12 эт.".
inline std::string FloorName(int level) {
    return std::to_string(level) + LocalizationText::GetText("Game_Leader_Floor");
}

// The same with a blank between, as the door's card and the challenge window set it: "12 F", "12 эт.".
inline std::string SpacedFloorName(int level) {
    std::string suffix = LocalizationText::GetText("Game_Leader_Floor");
    if (suffix.starts_with(' ')) suffix.erase(0, 1);
    return std::to_string(level) + " " + suffix;
}

}  // namespace ember
