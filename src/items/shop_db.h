#pragma once

#include <string>
#include <vector>

namespace ember {

// One offer of the shop. "tables/ShopDB.json" lists them under "database", with these field names as keys.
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
};

struct ShopDataBase {
    // The first row with that id, or none. Prices that follow the deepest floor are written into the rows.
    ShopDBClass* GetShopDataByID(int ID);

    std::vector<ShopDBClass> database;
};

}  // namespace ember
