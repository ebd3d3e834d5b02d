#pragma once

#include <string_view>

namespace ember::ui {

// The SVG path data of an icon of the game-icons set, 512 units square; empty for an unknown name.
std::string_view IconOutline(std::string_view name);

}  // namespace ember::ui
