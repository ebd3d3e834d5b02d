#pragma once

#include <string_view>
#include <vector>

namespace ember::ui {

// For each character, whether a line may start with it: after spaces and hyphens, between Chinese
// or Japanese characters unless punctuation forbids it, and between Thai words.
std::vector<bool> LineStarts(std::u32string_view characters);

}  // namespace ember::ui
