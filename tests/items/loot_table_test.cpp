/*
 * Checks how ReadLoot merges a JSON row with a template into a TreasureClass, and that a faulty
 * row raises a DataError whose text points at the mistake.
 */
#include <gtest/gtest.h>

#include "items/loot_table.h"
#include "platform/core/json.h"

namespace ember {
namespace {

TEST(LootTableTest, ARowKeepsOnlyWhatItNamesOfTheTemplate) {
    const TreasureClass fromTemplate{.NoDrop = 7, .Gold = 7, .nNormal = 300, .nRare = 90, .nAddLevel = 3};
    const TreasureClass loot =
        ReadLoot(Json::Parse(R"({"Gold": 500, "Weapon": 15, "Unique": 100, "keep": ["Rare", "AddLevel"]})", "row"),
                 fromTemplate);
    // The template's 7 is dropped because the row neither gives NoDrop nor lists it under "keep";
    // nNormal falls from 300 to 0 the same way, while the kept nRare stays 90.
    EXPECT_EQ(loot.NoDrop, 0);
    EXPECT_EQ(loot.Gold, 500);
    EXPECT_EQ(loot.Weapon, 15);
    EXPECT_EQ(loot.nNormal, 0);
    EXPECT_EQ(loot.nRare, 90);
    EXPECT_EQ(loot.nUnique, 100);
    EXPECT_EQ(loot.nAddLevel, 3);
}

TEST(LootTableTest, AMistakeInARowIsNamed) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"Weapons": 10})", "Weapons"},
        {R"({"Gold": -1})", "cannot be negative"},
        {R"({"Gold": 1.5})", "Gold"},
        {R"({"keep": ["Gems"]})", "\"Gems\" is no figure"},
        {R"({"Rare": 9, "keep": ["Rare"]})", "both given and kept"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            ReadLoot(Json::Parse(text, "loot.json"), {});
            // Reached only if nothing was thrown; it records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ember
