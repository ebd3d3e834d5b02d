#pragma once

#include <string>
#include <string_view>

#include "game/record/character_info.h"

namespace ember {

// One compact object whose members are the saved fields in their order of declaration.
std::string RecordToJson(const _CharacterInfo& record);

// Unknown members play no part but are kept, to be written back after the known ones; missing ones keep a new record's
// values. Throws DataError for anything else.
_CharacterInfo RecordFromJson(std::string_view text);

}  // namespace ember
