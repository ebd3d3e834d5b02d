#pragma once

#include <string>
#include <vector>

#include "game/record/boost_element.h"
#include "items/item_kinds.h"

namespace ember {

// What a row gives for its price: the object "gives" of its row. A row with a gold price is paid in gold, any other in
// rubies. Its "kind" says which of the other keys it reads:
//   "gearBox"        "item": the gear's kind as ItemDB.json names it ("Weapon", "Helm", ...); "weapon": for a weapon,
//                    its class ("DoubleHand", "Pistol", "Wand": each with its pair); "levels": [least, most), how
//                    far above the deepest floor the gear is rolled. The gear is unique
//   "wing"           "item": its id, or "among": [first, last) of the ids to draw from. With "lockHours" it is unique
//   "potions", "revivalStones"   "amount"; revival stones are given, never paid for
//   "store"          "product": what the store sells, 1 to 4 (the bag, then the three ruby packs)
//   "porter"         the squirrel that carries loot
//   "mercenary"      "item": its id; "brave": hired unique
//   "smeltStones"    "item": the stone made, for "cost" of the stone below it apiece; "amount" made; "shortage": the
//                    notice's text when too few are carried
//   "costume"        "item"
//   "gold"           "amount"
//   "boosts"         "boosts": of "Experience", "Gold", "Gem", "ItemRarity", "ItemDropProbability"; "seconds"
// Any kind may have:
//   "lockHours"      keeps the cloud copy from being restored for that long, so that a player cannot buy again to
//                    roll anew
//   "click", "success"   the analytics events on confirming and on paying, spelt as the publisher's reports know them
struct ShopOffer {
    enum class Kind {
        GearBox,
        Wing,
        Potions,
        RevivalStones,
        Store,
        Porter,
        Mercenary,
        SmeltStones,
        Costume,
        Gold,
        Boosts
    };
    Kind kind{};
    int item = 0;
    eItemType gear = eItemType_None;
    eWeaponType weapon = eWeaponType_NONE;
    int least = 0, most = 0;  // of "levels" or "among"
    int amount = 0;
    int product = 0;
    bool brave = false;
    int cost = 0;
    std::string shortage;
    std::vector<BoostType> boosts;
    float seconds = 0;
    int lockHours = 0;
    std::string click, success;  // empty for none
};

// One offer of the shop. "tables/ShopDB.json" lists them under "database", with these field names as keys and "gives".
struct ShopDBClass {
    int nID = 0;
    std::string strName;  // text key; with "_Price" appended, the key of a real-money price
    std::string strContent;
    std::string strShopContent;  // text key of the buy dialog's description
    int nGoldPrice = 0;
    int nRubyPrice = 0;  // counts only without a gold price
    int nSPGemPrice = 0;
    std::string strCreditPrice;
    int nNormalSPrice = 0;
    int nRareSPrice = 0;
    int nEpicPrice = 0;
    int nUniquePrice = 0;
    std::string Icon;
    ShopOffer gives;
};

struct ShopDataBase {
    // The first row with that id, or none. Prices that follow the deepest floor are written into the rows.
    ShopDBClass* GetShopDataByID(int ID);

    std::vector<ShopDBClass> database;
};

}  // namespace ember
