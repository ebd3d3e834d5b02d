#pragma once

#include <string>

#include "game/text/localization_text.h"

namespace ember {

// A level's short name: the number and, right after it, the text of "Game_Leader_Floor", which the table writes as a
// suffix, as it does "Game_Die_Floor": "12F", "12층", "12階", "12 эт.".
inline std::string FloorName(int level) {
    return std::to_string(level) + LocalizationText::GetText("Game_Leader_Floor");
}

}  // namespace ember
