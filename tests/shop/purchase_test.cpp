/*
 * Buys through the shop's own windows and checks price, goods and refusals against the shop table.
 * Buy walks through the confirmation and stops at a refusal notice or at the store's dialog.
 * ExpectRefusal and ExpectGoods build on it and compare the record before and after. Later tests
 * cover the store products, the free boxes with their videos and locks, and two fingers tapping in
 * one frame. Most tests change the record or the table in memory to set up their case, so the
 * order of purchases within a test matters.
 */
#include "allies/mercenary.h"
#include "items/boost_manager.h"
#include "platform/input/input_frame.h"
#include "platform/scene/time.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/text.h"
#include "support/shop_test.h"

namespace ember {
namespace {

class Shop : public ShopTest {
protected:
    // The row must exist, as the pointer is followed unchecked.
    static const ShopDBClass& Row(int id) { return *ItemManager::Instance().ShopDB.GetShopDataByID(id); }

    // Closes what lies over the menu, short of the store's dialog.
    void BackToMenu() {
        // The store's dialog ends the loop as well, because another Back would cancel the order
        // that the caller still wants to confirm or refuse.
        for (int presses = 0; !driver.CanTap("Menu/Shop") && !driver.IsVisible("Store_Confirm"); ++presses) {
            // A window that ignores the key would otherwise keep the test running forever.
            if (presses == 120) throw DriverError("the back key does not lead to the menu");
            driver.PressKey(Key::Back);
        }
    }

    // Through the confirmation; whatever presents the goods is then put away.
    void Buy(int id) {
        // Opens the confirmation directly, so the offer need not be on the shelf that is showing.
        Manager().MessageBox->Open_ShopBuy(id);
        driver.TapWhenReady("ShopBuy/Buttons/Shop_Message_Buy", 2);
        // A refusal leaves its notice open for ExpectNotice to read, so nothing is put away here.
        if (driver.IsVisible("MessageBox/Notice")) return;
        driver.Wait(0.5f);
        BackToMenu();
    }

    void ExpectRefusal(int id, const char* notice) {
        // Everything the snapshot covers must be the same afterwards: a refusal takes no payment
        // and gives no part of the goods.
        const std::string before = Snapshot();
        Buy(id);
        ExpectNotice(notice);
        EXPECT_EQ(Snapshot(), before);
    }

    // Two whole taps, by two fingers, in one frame.
    void TapTwiceAtOnce(const std::string& path) {
        // The place is looked up once, before either tap, so the second finger lands there even if
        // the first tap changes the screen.
        const Vec2 point = ui::Interface::Get().Layout().Find(*FindEntity(path))->ScreenBox().Center();
        InputFrame input;
        // Both fingers are down before either is lifted, so the second tap has begun by the time
        // the first one completes.
        input.touches = {{1, Touch::Kind::Down, point},
                         {2, Touch::Kind::Down, point},
                         {1, Touch::Kind::Up, point},
                         {2, Touch::Kind::Up, point}};
        ui::Interface::Get().Feed(input);
        driver.Wait(1);
    }

    // Runs buy between two counts of whatever the row gives. Each branch goes through gain once,
    // because every call of gain is a purchase.
    static void ExpectGoods(int id, const std::function<void()>& buy) {
        const auto gain = [&](const std::function<int()>& count) {
            const int before = count();
            buy();
            return count() - before;
        };
        const auto gainOf = [&](int itemId) { return gain([itemId] { return Carried(itemId); }); };
        if (id <= 18) {
            ASSERT_EQ(gain([] { return static_cast<int>(Record().MyItemList.size()); }), 1);
            ExpectGear(id, *Record().MyItemList.back());
        } else if (id <= 103) {
            // The array starts at row 100: rows 100 and 101 give 10 and 30 of item 11000, rows 102
            // and 103 give 5 and 15 of item 19000.
            EXPECT_EQ(gainOf(id <= 101 ? 11000 : 19000), (std::array{10, 30, 5, 15}[id - 100]));
        } else if (id == 105) {
            EXPECT_EQ(gain([] { return Record().nPorterType; }), 1);
        } else if (id <= 216) {
            // The last digit picks the mercenary: rows 206 and 216 both give 18006, and the higher
            // row comes with the stronger weapon checked below.
            ASSERT_EQ(gainOf(18000 + id % 10), 1);
            EXPECT_GE(Record().MyMercenaryList.back()->fAddHPbyLevel, id < 210 ? 0.8f : 1.1f) << "its weapon";
        } else if (id <= 407) {
            EXPECT_EQ(gainOf(15000 + id - 400), 1);
        } else if (id <= 602) {
            EXPECT_EQ(gain([] { return Record().nMoney; }), (std::array{4000, 44000, 440000}[id - 600]));
        } else {
            const BoostType kind = std::array{Boost_Gem, Boost_Experience, Boost_Gold,
                                              Boost_Gem, Boost_ItemRarity, Boost_ItemDropProbability}[id - 700];
            EXPECT_EQ(gain([kind] {
                          return BoostManager::isBoost(kind) ? ToInt(BoostManager::GetBoostElem(kind)->fRemainTime) : 0;
                      }),
                      3599);
            // The list grows over the rows bought one after the other. It stays at 4 up to row
            // 704, and row 705 adds a fifth kind.
            EXPECT_EQ(Record().BoostList.size(), id < 705 ? 4u : 5u);
        }
    }

    // Rows 0 to 10 give gear made for the player's progress, rows 11 to 18 give wings.
    static void ExpectGear(int id, const ItemBase& item) {
        EXPECT_EQ(item.Rarity, id == 11 || id == 12 ? eRarity_Normal : eRarity_Unique);
        if (id > 10) {
            // Zero stands for row 13, which has no fixed wing and may give any from 17002 to
            // 17005.
            const int wing = std::array{17000, 17001, 0, 17006, 17004, 17002, 17003, 17005}[id - 11];
            EXPECT_TRUE(wing ? item.nItemID == wing : item.nItemID >= 17002 && item.nItemID <= 17005);
            return;
        }
        EXPECT_NEAR(item.nItemLevel, Record().nMaxFloor + 13, 3);
        if (id <= 2)
            EXPECT_EQ((static_cast<int>(item.weaponType) - 1) / 2, id);
        else
            EXPECT_EQ(item.ItemType,
                      (std::array{eItemType_Helm, eItemType_Armor, eItemType_Leg, eItemType_Belt, eItemType_Boots,
                                  eItemType_Gauntlet, eItemType_Amulet, eItemType_Ring}[id - 3]));
    }
};

TEST_F(Shop, EveryRowWithAPriceTakesExactlyThatAndGivesItsGoods) {
    OpenMenuAt("Menu/Shop");
    ASSERT_EQ(ItemManager::Instance().ShopDB.database.size(), 65u);
    EXPECT_EQ(std::tuple(Row(0).nGoldPrice, Row(3).nGoldPrice, Row(10).nGoldPrice, Row(101).nGoldPrice),
              std::tuple(1000, 500, 750, 450));
    // Makes room in the stack for the 10 and 30 pieces that rows 100 and 101 add, which a nearly
    // full stack would refuse.
    Inventory::Instance()->GetCanStackItem(11000)->nStack = 1;
    for (const ShopDBClass& row : ItemManager::Instance().ShopDB.database) {
        SCOPED_TRACE(row.nID);
        const int price = std::max(row.nGoldPrice, row.nRubyPrice);
        // Rows with neither a gold nor a ruby price are passed over, except 102 and 103, whose
        // goods are checked although the price is zero.
        if (price == 0 && row.nID != 102 && row.nID != 103) continue;
        // A reference to the currency the row is priced in, so the lines below set and read the
        // record itself.
        int& balance = row.nGoldPrice > 0 ? Record().nMoney : Record().nRuby;
        if (price > 0) {
            // One coin short must be refused, and the exact price must be enough and leave
            // nothing.
            balance = price - 1;
            ExpectRefusal(row.nID, row.nGoldPrice > 0 ? "Message_NoGold" : "Message_NoRuby");
        }
        balance = price;
        ExpectGoods(row.nID, [&] { Buy(row.nID); });
        EXPECT_EQ(balance, 0);
        // Gear takes a slot each time, so it is removed again before the bag can fill up over the
        // rows.
        if (row.nID <= 18) Inventory::Instance()->DeleteItem(Record().MyItemList.back());
    }
    Record().nRuby = 1000;
    // Row 105 was bought in the loop, and a second purchase is refused with a notice other than
    // the one for too few rubies.
    ExpectRefusal(105, "Message_BuyFail");
}

// A designer's change to a row's "gives" reaches the counter.
TEST_F(Shop, ARowGivesWhatItsTableSays) {
    OpenMenuAt("Menu/Shop");
    Record().nMoney = Record().nRuby = 100'000;
    ShopDataBase& shop = ItemManager::Instance().ShopDB;
    shop.GetShopDataByID(100)->gives.amount = 7;
    // The table is changed after the menu is opened, so the purchase must read the row when it is
    // made.
    shop.GetShopDataByID(600)->gives.amount = 123;
    shop.GetShopDataByID(11)->gives.item = 17003;
    ShopOffer& boosts = shop.GetShopDataByID(701)->gives;
    boosts.boosts = {Boost_Gold};
    boosts.seconds = 60;

    const int potions = Carried(11000);
    Buy(100);
    EXPECT_EQ(Carried(11000), potions + 7);
    const int gold = Record().nMoney;
    Buy(600);
    EXPECT_EQ(Record().nMoney, gold + 123);
    Buy(11);
    EXPECT_EQ(Record().MyItemList.back()->nItemID, 17003);
    Buy(701);
    // Row 701 gives experience by default. That it does not run shows that the list was replaced
    // and not added to.
    EXPECT_FALSE(BoostManager::isBoost(Boost_Experience));
    EXPECT_EQ(ToInt(BoostManager::GetBoostElem(Boost_Gold)->fRemainTime), 60);
}

TEST_F(Shop, WithoutRoomNothingIsTaken) {
    OpenMenuAt("Menu/Shop");
    // Plenty of both currencies, so that only the lack of room can be the reason for a refusal.
    Record().nMoney = Record().nRuby = 1'000'000;
    // One stone more than row 301 costs. Spending 100 of them would leave one in its slot, so the
    // exchange frees no room for the new stones.
    Carry(20000, 101);
    // Rows 100 and 101 add at least 10 to this stack, which would be too many. They are refused
    // for the stack and not for the bag.
    Inventory::Instance()->GetCanStackItem(11000)->nStack = 90;
    FillBag();
    for (int id = 0; id <= 18; ++id) ExpectRefusal(id, "Message_InvenFull");
    for (const int id : {102, 103, 300, 301, 502}) ExpectRefusal(id, "Message_InvenFull");
    for (const int id : {100, 101}) ExpectRefusal(id, "Message_OverItem");
    while (Mercenary::Instance()->GetRemainingNumNoramlSlot() > 0) Buy(200);
    // Row 501 is paid for in the store, but the missing slot already stops it at the counter, as
    // the full bag stops row 502 above.
    for (const int id : {200, 206, 210, 216, 501}) ExpectRefusal(id, "Message_MercFull");
    while (Inventory::Instance()->GetRemainingNumCostumeSlot() > 0) Buy(407);
    ExpectRefusal(400, "Message_CostumeFull");
}

TEST_F(Shop, StonesAreExchangedTenForOneEvenInAFullBag) {
    OpenMenuAt("Menu/Shop");
    for (int id = 300; id <= 305; ++id) {
        SCOPED_TRACE(id);
        // Two rows share each kind of stone, an even one for 10 and an odd one for 100. Row 303
        // takes 100 of item 20001 and gives 10 of item 20002.
        const int source = 20000 + (id - 300) / 2, cost = id % 2 == 0 ? 10 : 100;
        const ItemPtr stones = Carry(source, cost - 1);
        // The stones already hold their slot when the bag is filled. Spending all of them frees it
        // for the new kind.
        FillBag();
        ExpectRefusal(id, std::array{"노멀 제련석이 부족합니다", "래어 제련석이 부족합니다",
                                     "에픽 제련석이 부족합니다"}[source - 20000]);
        ++stones->nStack;
        Buy(id);
        EXPECT_EQ(std::pair(Carried(source), Carried(source + 1)), std::pair(0, cost / 10));
        // Frees the slot again, as the next round has to carry its own stones into a bag that is
        // otherwise full.
        Inventory::Instance()->DeleteItem(Inventory::Instance()->GetCanStackItem(source + 1));
    }
}

TEST_F(Shop, StoreProductsAreCreditedOnlyWhenConfirmed) {
    OpenMenuAt("Menu/Shop");
    for (const auto& [id, rubies] : {std::pair(104, 200), {500, 300}, {501, 1200}, {502, 6000}}) {
        SCOPED_TRACE(id);
        Record().nRuby = 0;
        Buy(id);
        // Back closes the store's dialog, which must count as a cancelled order. The same product
        // is then ordered again and confirmed.
        driver.PressKey(Key::Back);
        driver.Wait(0.2f);
        EXPECT_EQ(Record().nRuby, 0);
        Buy(id);
        driver.TapWhenReady("Store_Confirm", 2);
        driver.Wait(1);
        EXPECT_EQ(Record().nRuby, rubies);
        BackToMenu();
    }
    driver.Tap("Shelves/Shop_Consumables");
    driver.ScrollTo(*FindEntity("Offer104"));
    // Row 104 was bought in the loop and is not sold a second time.
    EXPECT_FALSE(driver.CanTap("Offer104/BuyButton"));
}

// The 300 rubies end the ads: from then on the free boxes are given at once, and their buttons stop offering a video.
TEST_F(Shop, TheFreeBoxesStopOfferingAVideoOnceTheAdsAreBoughtOff) {
    OpenMenuAt("Menu/Shop");
    driver.Tap("Shelves/Shop_GBRUBY");
    const auto says = [&](const char* key) {
        for (const char* box : {"Offer-2/BuyButton", "Offer-3/BuyButton"}) {
            SCOPED_TRACE(box);
            const auto button = FindEntity(box);
            EXPECT_EQ(button->Find("Offer")->Get<ui::Text>()->GetText(), LocalizationText::GetText(key));
            // The film sign belongs to the video offer alone. Comparing as std::string compares
            // the letters and not the addresses.
            EXPECT_EQ(button->Find("Play")->IsActiveSelf(), key == std::string("Shop_Item_ViewAd"));
        }
    };
    says("Shop_Item_ViewAd");
    Buy(500);
    driver.TapWhenReady("Store_Confirm", 2);
    driver.Wait(1);
    ASSERT_TRUE(Record().bNoAds);
    BackToMenu();
    says("Common_Claim");
}

// The Mystery Chest's card says what the box gives on the level being played: gear up to level 13, and from level 14
// on a set piece or an enchant scroll, which is then all that it gives. It said "fine gear" on every level.
TEST_F(Shop, TheMysteryChestsCardSaysWhatTheBoxGivesOnTheLevel) {
    for (const int level : {13, 14}) {
        SCOPED_TRACE(level);
        const bool sets = level >= 14;
        SavePreparedRecord(level);
        RestartAndEnter();
        // With the ads bought off the box is given at once, so no video stands between the card
        // and the prize.
        Record().bNoAds = true;
        driver.PressKey(Key::Menu);
        driver.Tap("Menu/Shop");
        driver.Tap("Shelves/Shop_Equipment");
        // The entity keeps this name on both levels, and only its text changes.
        EXPECT_EQ(FindEntity("Offer-1/Goods/Words/Shop_Item_Con_EquipBox")->Get<ui::Text>()->GetText(),
                  LocalizationText::GetText(sets ? "Shop_Item_Con_EquipBoxSet" : "Shop_Item_Con_EquipBox"));
        const size_t before = Record().MyItemList.size();
        driver.TapWhenReady("Offer-1/BuyButton", 2);
        driver.Wait(0.5f);
        ASSERT_EQ(Record().MyItemList.size(), before + 1);
        const ItemBase& prize = *Record().MyItemList.back();
        const bool scroll = prize.nItemID == item_id::kWeaponScroll || prize.nItemID == item_id::kArmorScroll;
        // Holds both ways: on level 13 neither a set piece nor a scroll may come, and on level 14
        // nothing else.
        EXPECT_EQ(prize.Rarity == eRarity_Set || scroll, sets) << prize.nItemID;
    }
}

TEST_F(Shop, AFreeBoxTakenBeforeTheClockWasSetBackWaitsNoLongerThanItsLock) {
    OpenMenuAt("Menu/Shop");
    const int64_t now = Time::LocalTicks();
    constexpr int64_t kDay = 24 * 3600 * Time::kTicksPerSecond;
    // A lock that ends a day ahead is what remains when a box was taken and the clock then went
    // back.
    Record().goldBoxTime = Record().rubyBoxTime = Record().randomBoxTime = now + kDay;
    driver.Tap("Shelves/Shop_GBRUBY");
    driver.Tap("Shelves/Shop_Equipment");
    driver.Wait(0.2f);
    // Read after both shelves were shown, because showing them is what shortens the locks.
    const std::tuple<const char*, int64_t, int> boxes[] = {
        {"gold", Record().goldBoxTime, 5}, {"ruby", Record().rubyBoxTime, 30}, {"mystery", Record().randomBoxTime, 30}};
    for (const auto& [box, lockEnd, minutes] : boxes) {
        SCOPED_TRACE(box);
        // The lock is cut down and not lifted: the gold box's, a day ahead before, must now end
        // within five minutes but still lie in the future.
        EXPECT_GT(lockEnd, now);
        EXPECT_LE(lockEnd, Time::LocalTicks() + minutes * 60 * Time::kTicksPerSecond);
    }
    EXPECT_FALSE(driver.CanTap("Offer-1/BuyButton"));
}

TEST_F(Shop, AFreeBoxPaysForAWatchedVideoAndThenWaitsEvenAcrossARestart) {
    const std::tuple<const char*, const char*, std::function<int()>, int> boxes[] = {
        {"Shop_Equipment", "Offer-1/BuyButton", [] { return static_cast<int>(Record().MyItemList.size()); }, 1},
        {"Shop_GBRUBY", "Offer-2/BuyButton", [] { return Record().nRuby; }, 20},
        {"Shop_GBRUBY", "Offer-3/BuyButton", [] { return Record().nMoney; }, 4000},
        {"Shop_GBRUBY", "Shop_FreeGold", [] { return Record().nMoney; }, 4000}};
    OpenMenuAt("Menu/Shop");
    for (const bool noAds : {false, true}) {
        for (const auto& [shelf, button, count, gain] : boxes) {
            // The lock times reset at the end of the first round are those of the three boxes, and
            // none of them is for this button, so it is left out of the second round.
            if (noAds && std::string(button) == "Shop_FreeGold") continue;
            SCOPED_TRACE(button);
            driver.Tap(std::string("Shelves/") + shelf);
            const int before = count();
            // A skipped video comes first: it must pay nothing and must leave the button usable
            // for the one that is watched.
            if (!noAds) {
                driver.TapWhenReady(button, 2);
                driver.TapWhenReady("Skip", 2);
                driver.Wait(3.5f);  // the pool refuses another video for three seconds
                EXPECT_EQ(count(), before);
            }
            driver.TapWhenReady(button, 2);
            driver.Wait(noAds ? 0.5f : 4);
            EXPECT_EQ(count(), before + gain);
            BackToMenu();
            // Having paid, the button is locked, with and without ads.
            EXPECT_FALSE(driver.CanTap(button));
        }
        // Leaves before the locks are reset, so that those of the second round are still running
        // at the restart.
        if (noAds) break;
        Record().bNoAds = true;
        // A tick in the past, so the locks have just run out and the boxes can be taken again.
        Record().goldBoxTime = Record().rubyBoxTime = Record().randomBoxTime = Time::LocalTicks() - 1;
    }
    RestartAndEnter();
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Shop");
    EXPECT_FALSE(driver.CanTap("Offer-1/BuyButton"));
}

TEST_F(Shop, TwoFingersOnAFreeBoxOrOnBuyInOneFrameGetOneGrant) {
    OpenMenuAt("Menu/Shop");
    driver.Tap("Shelves/Shop_GBRUBY");
    Record().bNoAds = true;  // so that the boxes grant within the taps' frame
    // Enough for the purchase of row 600, which costs 20. The expected changes below are sums over
    // both fingers.
    Record().nRuby = 100;
    // The button, what opens it, and the gold and rubies gained.
    const std::tuple<const char*, const char*, int, int> taps[] = {
        {"Offer-3/BuyButton", nullptr, 4000, 0},
        {"Side/Shop_FreeGold", nullptr, 4000, 0},
        {"Offer-2/BuyButton", nullptr, 0, 20},
        {"ShopBuy/Buttons/Shop_Message_Buy", "Offer600/BuyButton", 4000, -20},
        {"ShopBuy/Buttons/Shop_Message_Buy", "Offer500/BuyButton", 0, 300},
    };
    for (const auto& [button, opener, gold, rubies] : taps) {
        SCOPED_TRACE(button);
        // Opened before the wallet is read, so that only what the double tap does is counted.
        if (opener) driver.TapWhenReady(opener, 2);
        const auto wallet = [] { return std::pair(Record().nMoney, Record().nRuby); };
        const auto [goldBefore, rubiesBefore] = wallet();
        TapTwiceAtOnce(button);
        // The store asks once, and is answered once.
        for (int asked = 0; driver.IsVisible("Store_Confirm"); ++asked) {
            // A second dialog fails here at once, before it could be confirmed and credited as
            // another order.
            ASSERT_EQ(asked, 0);
            driver.TapWhenReady("Store_Confirm", 2);
            driver.Wait(1);
        }
        EXPECT_EQ(wallet(), std::pair(goldBefore + gold, rubiesBefore + rubies));
    }
}

}  // namespace
}  // namespace ember
