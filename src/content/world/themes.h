#pragma once

#include <vector>

#include "content/world/level_look.h"
#include "platform/dungeon/theme.h"

namespace ember {

// `source` is a list of entries (see ThemeEntry), or the name of a file of them under assets/dungeons/themes/, or
// {"theme": such a list or name, "swap": {"prop": "other prop", ...}}: that theme with some props put in others' place,
// so that a dungeon whose walls differ in one piece keeps every later change to the rest.
ThemePtr LoadTheme(const Json& source, const LevelLookPtr& look);
// A list of such sources.
std::vector<ThemePtr> LoadThemes(const Json& sources, const LevelLookPtr& look);

}  // namespace ember
