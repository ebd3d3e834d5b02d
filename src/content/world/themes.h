#pragma once

#include <vector>

#include "content/world/level_look.h"
#include "platform/dungeon/theme.h"

namespace ember {

// `source` is a list of entries (see ThemeEntry), or the name of a file of them under assets/dungeons/themes/.
ThemePtr LoadTheme(const Json& source, const LevelLookPtr& look);
// A list of such sources.
std::vector<ThemePtr> LoadThemes(const Json& sources, const LevelLookPtr& look);

}  // namespace ember
