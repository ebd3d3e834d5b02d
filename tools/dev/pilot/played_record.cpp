#include "dev/pilot/played_record.h"

#include <fmt/format.h>

#include <cstdlib>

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

// The class's row of the level nearest to `level`, the shallower of two as near; none when every row is deeper. The
// rows lie ten levels apart, and the row below a level just short of the next one stood the hero there ten to eighteen
// hero levels behind play.
Json PlayedRow(const Json& table, int level, eWeaponType heroClass) {
    Json found;
    bool reached = false;
    // Deeper rows rank after shallower ones as near.
    const auto rank = [&](const Json& row) {
        const int rowLevel = row["level"].AsInt();
        return 2 * std::abs(rowLevel - level) + (rowLevel > level ? 1 : 0);
    };
    for (const Json& row : table["records"].Items()) {
        if (row["record"]["WeaponType"].AsInt() != static_cast<int>(heroClass)) continue;
        reached = reached || row["level"].AsInt() <= level;
        if (!found.Exists() || rank(row) < rank(found)) found = row;
    }
    return reached ? found : Json();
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
