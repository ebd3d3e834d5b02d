/*
 * Reads one shop row at a time and checks what its "gives" object turns into. A test supplies only
 * the text of that object; a helper wraps it in a one-row shop table, reads it against a small
 * item table kept for the whole run, and returns the resulting offer. Good text is compared field
 * by field, while faulty text must throw a DataError whose message contains the expected words.
 */
#include <gtest/gtest.h>

#include "items/item_table_reader.h"
#include "platform/core/json.h"

namespace ember {
namespace {

// Two wings and two smelt stones are all that the shop below may give.
const ItemDataBase& FewItems() {
    static ItemDataBase items;
    // Finding 17002 is the sign that an earlier call has filled the static table, so that id must
    // stay among the rows below.
    if (items.GetItemByID(17002)) return items;
    ReadItemTable(Json::Parse(R"({"setAttackPowerFactor": 1, "rows": [
                                     {"id": 17002, "name": "a", "icon": "a", "kind": "Wing"},
                                     {"id": 17003, "name": "b", "icon": "b", "kind": "Wing"},
                                     {"id": 20000, "name": "c", "icon": "c", "kind": "SmeltStone"},
                                     {"id": 20001, "name": "d", "icon": "d", "kind": "SmeltStone"}]})",
                              "ItemDB.json"),
                  items);
    return items;
}

ShopOffer ReadOne(const std::string& gives) {
    ShopDataBase shop;
    // The row's closing brace is added in the next statement, after the optional part. Empty text
    // leaves the "gives" key out altogether, which the first mistake case relies on.
    const std::string row =
        R"({"nID": 7, "strName": "x", "Icon": "x")" + (gives.empty() ? "" : ", \"gives\": " + gives);
    ReadShopTable(Json::Parse(R"({"database": [)" + row + "}]}", "ShopDB.json"), shop, FewItems());
    return shop.database.at(0).gives;
}

TEST(ShopTableTest, ARowSaysWhatItGives) {
    const ShopOffer wing = ReadOne(R"({"kind": "wing", "among": [17002, 17004], "lockHours": 24, "click": "Wings"})");
    EXPECT_EQ(wing.kind, ShopOffer::Kind::Wing);
    // The upper end is exclusive: 17002 to 17004 covers 17002 and 17003. Hence 17002 to 17005
    // fails below on 17004, and 17003 to 17003 holds nothing.
    EXPECT_EQ(std::pair(wing.least, wing.most), std::pair(17002, 17004));
    EXPECT_EQ(wing.lockHours, 24);
    EXPECT_EQ(wing.click, "Wings");
    EXPECT_EQ(wing.success, "");

    const ShopOffer boosts = ReadOne(R"({"kind": "boosts", "boosts": ["Gem", "ItemRarity"], "seconds": 60})");
    EXPECT_EQ(boosts.boosts, (std::vector{Boost_Gem, Boost_ItemRarity}));
    EXPECT_EQ(boosts.seconds, 60);
}

TEST(ShopTableTest, AMistakeInWhatARowGivesIsNamed) {
    const std::pair<const char*, const char*> cases[]{
        {"", "database[0].gives.kind: missing"},
        {R"({"kind": "chest"})", "gives.kind"},
        {R"({"kind": "gold", "amout": 5})", "gives.amout: unknown key"},
        {R"({"kind": "potions", "amount": 0})", "gives.amount: must be above 0"},
        {R"({"kind": "wing", "item": 17009})", "gives.item: is not in ItemDB.json"},
        {R"({"kind": "wing", "among": [17002, 17005]})", "item 17004 is not in ItemDB.json"},
        {R"({"kind": "wing", "among": [17003, 17003]})", "holds no item"},
        {R"({"kind": "smeltStones", "item": 20000, "amount": 1, "cost": 10, "shortage": "!"})", "no stone below it"},
        {R"({"kind": "gearBox", "item": "Weapon", "levels": [10, 17]})", "gives.weapon"},
        {R"({"kind": "gearBox", "item": "Ring", "levels": [17, 10]})", "the minimum is above the maximum"},
        {R"({"kind": "store", "product": 5})", "products 1 to 4"},
        {R"({"kind": "boosts", "boosts": ["Speed"], "seconds": 60})", "gives.boosts[0]"},
    };
    for (const auto& [gives, problem] : cases) {
        SCOPED_TRACE(gives);
        try {
            ReadOne(gives);
            // Reached only if nothing was thrown; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "read without complaint";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ember
