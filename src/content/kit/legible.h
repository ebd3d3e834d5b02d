#pragma once

#include "platform/ui/text.h"

namespace ember::kit {

// For text whose colours code chooses, such as a rarity's: lightens those too dark to read on slate.
ui::Text& KeptLegible(ui::Text& text);

}  // namespace ember::kit
