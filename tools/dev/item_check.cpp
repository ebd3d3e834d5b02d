/*
 * Tests the item and loot tables by using them: rows are turned into real items, their looks and
 * tooltips are produced, and the loot rows are read as the game reads them. Rules about single
 * rows come first, and those about the table as a whole, such as complete sets, follow from what
 * was collected on the way. Broken rules are logged with the item's number, so the remaining rows
 * are still checked.
 */
#include <set>

#include "dev/driver.h"
#include "dev/registry.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/text/localization_text.h"
#include "items/drop_look.h"
#include "items/item_manager.h"
#include "items/item_tooltip.h"
#include "items/loot_table.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/modelling/model.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

void CheckRow(const ItemDBClass& row) {
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) Log::Error("Item {}: {}", row.nItemID, rule);
    };
    require(LocalizationText::HasText(row.ItemName), "its name is not in the text table");
    require(ui::SpriteExists(row.Icon_sprite), "its icon does not exist");
    // A row may go without a template; only one that is named has to load.
    require(row.Template.empty() || LoadTemplate(row.Template), "its template does not exist");

    const ItemPtr item = ItemManager::GenerateItem(&row, 2, eRarity_Unique, true);
    // Reads as "if it can be worn, it must not stack": a sword with a stack of 20 is reported, a
    // material with 20 is not.
    require(!ItemManager::isEquipItem(*item) || row.nStackCount == 1, "gear that stacks loses its rolls");
    require(ui::SpriteExists(std::string(DropLookOf(*item).picture)), "its name plate has no picture");
    // The result is dropped, as loading the model is itself the test.
    LoadModel(DropLookOf(*item).model);
    for (const TooltipLine& line : ItemOptionLines(*item))
        require(line.text.find("No Text") == line.text.npos, line.text);
}

void CheckItemTable(Driver&) {
    ItemManager::Instance().LoadDB();
    // A new character is made the current one before the first row is checked, so that item code
    // which consults the player's record finds one.
    auto record = std::make_unique<_CharacterInfo>();
    InitCharacterStat(*record, 0);
    MyInfo::Instance().currentCharInfo = std::move(record);

    std::map<eItemSetType, std::set<eItemType>> setPieces;
    // Starts with the one effect that need not appear on an item outside the sets.
    std::set<eItemUniquePropertyType> effects{eItemUniquePropertyType_SetEffectIncrease};
    for (const ItemDBClass& row : ItemManager::Instance().ItemDB.database) {
        CheckRow(row);
        setPieces[row.setiTemType].insert(row.ItemType);
        if (row.setiTemType == eItemSetType_NONE)
            effects.insert(row.UniquePropertyList.begin(), row.UniquePropertyList.end());
    }
    // Counts different item types and not rows, so two helmets of a set are one piece. Fewer than
    // 5 types are reported.
    for (int set = 1; set <= static_cast<int>(eItemSetType_SET06); ++set) {
        if (setPieces[static_cast<eItemSetType>(set)].size() < 5) Log::Error("Set {} cannot be completed", set);
    }
    // Compares the number of different effects with the value of the last enumerator, which works
    // as long as the numbering starts at 1 without gaps. An effect added after ComboMeteo has to
    // replace it here.
    if (std::ssize(effects) != static_cast<int>(eItemUniquePropertyType_ComboMeteo))
        Log::Error("A unique effect is on no item");
}

// Every row of the loot table reads, and every carrier has its row.
void CheckLootTable(Driver&) {
    for (const auto& [name, row] : LoadAsset("tables/loot.json").Members()) {
        if (std::ranges::find(kLootCarriers, name) == kLootCarriers.end())
            Log::Error("assets/tables/loot.json: {}: nothing rolls on it", name);
        ReadLoot(row, {});
    }
    // The loop above finds rows without a carrier, and this one asks for the row of each carrier.
    for (const std::string_view carrier : kLootCarriers) LootOf(carrier);
}

const Listed<Check> kItemCheck{{"items", CheckItemTable}};
const Listed<Check> kLootCheck{{"loot", CheckLootTable}};

}  // namespace
}  // namespace ember
