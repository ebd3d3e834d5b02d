#pragma once

#include <string_view>

namespace ember {

// The scene's own sound sources, the children of "Managers/UISound".
void PlayUISound(std::string_view name);
void StopUISound(std::string_view name);

}  // namespace ember
