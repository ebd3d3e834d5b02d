#include "dev/pilot/played_record.h"

#include <fmt/format.h>

#include "dev/driver.h"
#include "dev/pilot/prepared_record.h"
#include "dev_paths.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/record/record_json.h"
#include "game/text/languages.h"
#include "items/item_manager.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Floors are kept as twice the level.
constexpr int kDeepestLevel = kDeepestFloor / 2;

// The class's row of the deepest level that is not deeper than `level`; none when every row is.
Json PlayedRow(const Json& table, int level, eWeaponType heroClass) {
    Json found;
    for (const Json& row : table["records"].Items()) {
        const int rowLevel = row["level"].AsInt();
        if (row["record"]["WeaponType"].AsInt() != static_cast<int>(heroClass) || rowLevel > level) continue;
        if (!found.Exists() || rowLevel > found["level"].AsInt()) found = row;
    }
    return found;
}

}  // namespace

std::string HeldRecordJson() {
    _CharacterInfo held = Record();
    for (auto* bag : {&held.MyItemList, &held.MyPorterBagList})
        std::erase_if(*bag, [](const ItemPtr& item) { return IsGear(item->ItemType) && !item->bEquip; });
    return RecordToJson(held);
}

void SavePlayedRecord(int level, eWeaponType heroClass, bool tutorialsSeen) {
    // A record deeper than the game's last floor does not load, and a new character would start at level 1 instead.
    if (level > kDeepestLevel)
        throw DriverError(fmt::format("no record can stand before level {}: the deepest is {}", level, kDeepestLevel));
    const auto text = ReadFile(kPlayedRecordsPath);
    if (!text)
        throw DriverError(fmt::format("{} is missing: scripts/balance.py --unbroken makes it", kPlayedRecordsPath));
    const Json row = PlayedRow(Json::Parse(*text, kPlayedRecordsPath), level, heroClass);
    if (!row.Exists()) {
        SavePreparedRecord(level, heroClass);
        return;
    }
    ItemManager::Instance().LoadDB();
    _CharacterInfo record = RecordFromJson(row["record"].Dump());
    record.nMaxFloor = record.nCurrentFloor = 2 * level;
    record.nLanguage = LanguageByLocale(World::Current().Setup().locale).number;
    // Moments of the run's own clock, which has nothing to do with this one: the free offers start afresh.
    record.loadTime = record.randomBoxTime = record.rubyBoxTime = record.goldBoxTime = 0;
    if (tutorialsSeen) MarkTutorialsSeen(record);
    MyInfo::Instance().Save_CharacterInfo(record);
}

}  // namespace ember
