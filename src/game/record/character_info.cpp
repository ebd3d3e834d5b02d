/*
 * Finds carried items by a linear search in list order, answering null when none matches.
 */
#include "game/record/character_info.h"

#include <algorithm>

namespace ember {

ItemPtr _CharacterInfo::GetItemByID(int id) const {
    const auto found = std::ranges::find(MyItemList, id, &ItemBase::nItemID);
    return found == MyItemList.end() ? nullptr : *found;
}

}  // namespace ember
