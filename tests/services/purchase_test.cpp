/*
 * Follows real-money orders from the store's dialog to the goods in the player's record. An order
 * is placed through PayAndAdUtils, confirmed in the dialog and credited by its callback. When that
 * callback is not reached, or there is no slot for the goods, the debt has to survive on disk and
 * be settled by a later start or once a slot is free. Most checks are therefore made after
 * RestartAndEnter, often twice, to show that a debt is settled once and not again. The last tests
 * start from damaged files and from a host without a store.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "allies/mercenary.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/open_item_window.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/data_folder.h"
#include "services/iap.h"
#include "services/pay_and_ad_utils.h"
#include "support/services_test.h"

namespace ember {
namespace {

using host::Fault;
using host::Faults;

class PurchaseTest : public ServicesTest {
protected:
    PurchaseTest() { Begin(1); }

    void Order(int product) {
        // The goods are credited inside the answer. An order whose answer does not arrive in this
        // run must be credited by another path at a later start.
        SDKTool::PayAndAdUtils::Instance()->doPayment(product, [this, product](bool paid) {
            answers.push_back(paid);
            if (paid) IAP::Credit(IAP::StoreId(product));
        });
    }

    void Pay() {
        driver.TapWhenReady("Store_Confirm", 5);
        driver.Wait(0.1f);
    }

    static ItemPtr UniqueItem(int id) {
        return ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 1, eRarity_Unique, false);
    }

    static void FillBag() {
        const ItemDBClass* sword = ItemManager::Instance().ItemDB.GetItemByID(1100);
        // AddItem reports failure once no slot is left, and that ends the loop.
        while (Inventory::Instance()->AddItem(ItemManager::GenerateItem(sword, 1, eRarity_Normal, true), true))
            continue;
    }

    static long Owned(const std::vector<ItemPtr>& list, int id) {
        // The member pointer serves as projection, and std::ranges::count applies it through the
        // item pointers, so no lambda is needed.
        return std::ranges::count(list, id, &ItemBase::nItemID);
    }

    std::vector<bool> answers;
};

TEST_F(PurchaseTest, EachProductIsCreditedOnce) {
    const int rubies = Record().nRuby;
    for (int product = 1; product <= 4; ++product) {
        Order(product);
        Pay();
    }
    EXPECT_EQ(answers, std::vector(4, true));

    // The record is read after a restart, so what is checked is what was saved, not just what was
    // in memory.
    RestartAndEnter();
    // The four products bring 7700 rubies together, so a product credited twice or left out
    // changes the sum.
    EXPECT_EQ(Record().nRuby, rubies + 200 + 300 + 1200 + 6000);
    EXPECT_EQ(Record().nNumInven, 4);
    EXPECT_EQ(Record().BoostList.size(), 4u);
    EXPECT_TRUE(Record().bNoAds);
    EXPECT_EQ(Owned(Record().MyMercenaryList, 18004), 1);
    EXPECT_EQ(Owned(Record().MyItemList, 17002), 1);
    EXPECT_GT(Record().loadTime, 0);
}

TEST_F(PurchaseTest, ACancelledFailedOrGarbledOrderGivesNothingThenOrLater) {
    const int rubies = Record().nRuby;
    Order(2);
    driver.TapWhenReady("StoreDialog/Backdrop/Panel/Buttons/Common_Cancel", 5);
    for (const Fault fault : {Fault::Fail, Fault::Garbage}) {
        Faults().storeAnswer = fault;
        Order(2);
        Pay();
    }
    // No such product is among the four sold above. It is refused without a dialog to confirm,
    // which makes the fourth false answer after the cancelled, the failed and the garbled order.
    Order(9);
    driver.Wait(0.1f);
    EXPECT_EQ(answers, std::vector(4, false));

    // A refused order must not have been written down as a debt either, which only another start
    // can show.
    RestartAndEnter();
    EXPECT_EQ(Record().nRuby, rubies);
}

TEST_F(PurchaseTest, AnOrderPaidJustBeforeACrashIsCreditedAtTheNextStartOnly) {
    const int rubies = Record().nRuby;
    // The store takes the payment but its answer does not come, which is how a crash right after
    // paying looks to the game.
    Faults().storeAnswer = Fault::Silent;
    Order(2);
    Pay();
    EXPECT_EQ(Record().nRuby, rubies);

    // This start ends at the logo, where the order arrives and nothing can credit it.
    driver.Restart();
    driver.Wait(1);
    // The first of these starts credits the order. The second must find it settled, so the sum
    // stays at 300 more.
    for (int start = 0; start < 2; ++start) {
        RestartAndEnter();
        EXPECT_EQ(Record().nRuby, rubies + 300);
    }
}

TEST_F(PurchaseTest, AnAnswerOutsideTheGameSceneWaitsForIt) {
    const int rubies = Record().nRuby;
    Order(2);
    // The scene changes while the dialog is open, so the answer comes when no level is there to
    // receive the goods.
    Scenes::Load("CharacterSelect");
    Pay();
    EnterLevel(driver);
    driver.Wait(2);
    EXPECT_EQ(Record().nRuby, rubies + 300);
}

// Credited once a level has begun, the goods come in windows over the fight, which waits until they are closed.
TEST_F(PurchaseTest, GoodsCreditedInALevelHoldItWhileTheirWindowsShow) {
    // Without an answer both orders stay open and are credited together by the restart, when the
    // level is already running.
    Faults().storeAnswer = Fault::Silent;
    for (const int product : {3, 4}) {
        Order(product);
        Pay();
    }
    RestartAndEnter();
    ASSERT_TRUE(driver.IsVisible("OpenMercWindow") && driver.IsVisible("OpenItemWindow"));

    const float now = Time::Now();
    const int secondsLeft = Manager().dungeonTimer->TimeLeft_Sec;
    driver.Wait(3);
    // An exact comparison is right here: the clock must stand still, not merely run slowly, during
    // the three seconds.
    EXPECT_EQ(Time::Now(), now);
    EXPECT_EQ(Manager().dungeonTimer->TimeLeft_Sec, secondsLeft);

    driver.TapWhenReady("OpenMercWindow/Content/Panel/Buttons/OK", 5);
    driver.TapWhenReady("OpenItemWindow/Prize/OK", 5);
    driver.Wait(2);
    // Two seconds pass after the second window closes. Asking for more than one leaves room for
    // the windows to go away.
    EXPECT_GT(Time::Now(), now + 1);
    EXPECT_LT(Manager().dungeonTimer->TimeLeft_Sec, secondsLeft);

    // So does the notice that a wing is kept for want of a slot.
    FillBag();
    Order(4);
    Pay();
    driver.Until("MessageBox/Notice", 5);
    const float noticed = Time::Now();
    driver.Wait(1);
    EXPECT_EQ(Time::Now(), noticed);
}

// The item that product 4 brings along with its rubies.
constexpr int kWings = 17002;

// Two wings owed from one start come one after the other: the second window waits for the first to close.
TEST_F(PurchaseTest, ItemsCreditedTogetherArePresentedInTurn) {
    Faults().storeAnswer = Fault::Silent;
    for (int order = 0; order < 2; ++order) {
        Order(4);
        Pay();
    }
    RestartAndEnter();
    const auto wings = [] {
        std::vector<ItemPtr> found;
        for (const ItemPtr& item : Record().MyItemList)
            if (item->nItemID == kWings) found.push_back(item);
        return found;
    };
    ASSERT_EQ(wings().size(), 2u);
    // The same window object is kept for both wings, so its Item must change from the first to the
    // second when OK is tapped.
    const Ref<OpenItemWindow> window = Manager().MessageBox->openItemWindow;
    ASSERT_TRUE(driver.IsVisible("OpenItemWindow"));
    // Both wings have the same item number, so the pointers are compared. The windows follow the
    // order of the item list.
    EXPECT_EQ(window->Item, wings()[0]);
    driver.TapWhenReady("OpenItemWindow/Prize/OK", 5);
    ASSERT_TRUE(driver.IsVisible("OpenItemWindow"));
    EXPECT_EQ(window->Item, wings()[1]);
    driver.TapWhenReady("OpenItemWindow/Prize/OK", 5);
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.IsVisible("OpenItemWindow"));
}

TEST_F(PurchaseTest, AWingWithoutASlotIsKeptUntilOneIsFree) {
    Order(4);
    // The bag is filled between order and payment, so the order is accepted while there may be
    // room and the goods arrive when there is none.
    FillBag();
    Pay();
    ExpectNotice("Message_KeptForYou");

    RestartAndEnter();
    EXPECT_EQ(Owned(Record().MyItemList, 17002), 0);
    // The first freed slot takes the wing. The second must stay empty, which shows that the debt
    // was struck off when it was paid.
    for (int freed = 0; freed < 2; ++freed) {
        // The result is dereferenced unchecked, so an unequipped sword must be there. FillBag has
        // provided them, and worn ones are passed over because they are not what fills the bag.
        Inventory::Instance()->DeleteItem(*std::ranges::find_if(
            Record().MyItemList, [](const ItemPtr& item) { return item->nItemID == 1100 && !item->bEquip; }));
        driver.Wait(1);
        EXPECT_EQ(Owned(Record().MyItemList, 17002), 1);
    }
    RestartAndEnter();
    EXPECT_EQ(Owned(Record().MyItemList, 17002), 1);
}

TEST_F(PurchaseTest, AMercenaryWithoutASlotIsKeptUntilOneIsFree) {
    Order(3);
    const ItemDBClass* knight = ItemManager::Instance().ItemDB.GetItemByID(18000);
    // Knights take every remaining slot after the order is placed, so the mercenary of product 3
    // finds none when the payment arrives.
    while (Mercenary::Instance()->GetRemainingNumNoramlSlot() > 0)
        Mercenary::Instance()->AddItem(ItemManager::GenerateItem(knight, 1, eRarity_Normal, false), true);
    Pay();
    ExpectNotice("Message_KeptForYou");

    RestartAndEnter();
    Mercenary::Instance()->RemoveItem(Record().MyMercenaryList.back());
    driver.Wait(1);
    // A further restart shows that the mercenary handed over late was also saved.
    RestartAndEnter();
    ASSERT_EQ(Owned(Record().MyMercenaryList, 18004), 1);
    EXPECT_GT(Record().MyMercenaryList.back()->fAttckSpeed, 0) << "its rolls survive the wait";
}

TEST_F(PurchaseTest, AnOrderWrittenDownTwiceOrByAnEarlierReleaseIsCreditedOnce) {
    const int rubies = Record().nRuby;
    _CharacterInfo parcel;
    parcel.MyItemList = {UniqueItem(17002)};
    // The files are replaced after the restart and before a level is entered, so the next start is
    // the one that reads them.
    driver.Restart();
    // The same order three times, and in the preferences too; an order and a debt from before orders had identities.
    ASSERT_FALSE(ReplaceFile(DataPath("store_orders.json"), R"(["jf02 a", "jf02 a", "jf03", "jf02 a"])"));
    // An entry may carry an identity after a slash, and a space ends it. "jf02/a" is the order the
    // store lists as "jf02 a", while the bare "jf02" is a debt of its own.
    ASSERT_FALSE(ReplaceFile(DataPath("preferences.json"), R"({"owed_products": "jf02/a jf02 ", "owed_items": ")" +
                                                               EncryptSave(RecordToJson(parcel)) + R"("})"));
    for (int start = 0; start < 2; ++start) {
        RestartAndEnter();
        // "jf02 a" counts once for 300 although it is written four times, "jf03" adds 1200 and the
        // "jf02" without identity another 300, which makes 1800.
        EXPECT_EQ(Record().nRuby, rubies + 300 + 1200 + 300);
        EXPECT_EQ(Owned(Record().MyMercenaryList, 18004), 1);
        EXPECT_EQ(Owned(Record().MyItemList, 17002), 1);
    }
}

// What the preferences or the store's list still show whole is given; a copy of the damaged file is kept, and the
// player is told when something owed could not be read.
TEST(DamagedDebtsTest, WhatCanBeReadIsGivenAndTheRestIsSetAsideAndTold) {
    // One damaged state of the files and what the next start must make of it. An empty text leaves
    // that file as it is, and rubies and wings are gains over the prepared record.
    struct Case {
        const char* damage;
        std::string orders, preferences;
        int rubies, wings;
        bool told;
        const char* copied;  // the file of which a copy is kept: its name and a part of the damage it shows
        const char* damagedPart;
    };
    std::string wing;
    {
        // This driver exists only to load the item table and encrypt one wing. It is gone before
        // the cases start drivers of their own.
        const Driver maker({.emptyScene = true});
        ItemManager::Instance().LoadDB();
        _CharacterInfo parcel;
        parcel.MyItemList = {
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(17002), 1, eRarity_Unique, false)};
        wing = EncryptSave(RecordToJson(parcel));
    }
    // Orders without an identity cannot be told apart, so the cut list with "jf02" twice gives 2 x
    // 300 = 600. A member of another type that nothing is owed by is copied but not told. The
    // order naming no product is given in the store's list, yet the copy that shows it is that of
    // the preferences.
    const Case cases[] = {
        {"a member of another type", "", R"({"owed_products": "jf02 ", "plays": 1.5})", 300, 0, false,
         "preferences.json", "1.5"},
        {"kept items that are garbage", "", R"({"owed_items": "garbage", "owed_products": "jf02 "})", 300, 0, true,
         "preferences.json", "garbage"},
        {"one kept item of two", "", R"({"owed_item kept-1": "garbage", "owed_item kept-2": ")" + wing + R"("})", 0, 1,
         true, "preferences.json", "garbage"},
        {"owed products of another type", "", R"({"owed_products": 7, "owed_item kept-1": ")" + wing + R"("})", 0, 1,
         true, "preferences.json", R"("owed_products":7)"},
        {"preferences cut short", "",
         R"({"owed_products": "jf02/a ", "owed_item kept-1": ")" + wing + R"(", "owed_items": "ab)", 300, 1, true,
         "preferences.json", R"("owed_items": "ab)"},
        {"preferences cut inside a name", "", R"({"owed_products": "jf02/a ", "owed_item ke)", 300, 0, true,
         "preferences.json", R"("owed_item ke)"},
        {"an order list cut short", R"(["jf02", "jf02", "jf0)", "", 600, 0, true, "store_orders.json", R"("jf0)"},
        {"an order list of another shape", R"({"jf02 a": 1})", "", 300, 0, true, "store_orders.json", "{"},
        {"an order naming no product", R"(["jf02 a", "jfXYZ b"])", "", 300, 0, true, "preferences.json", "jfXYZ"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        const TemporaryFolder folder;
        int before = 0;
        {
            // Writes an intact record and notes its rubies. The block ends this driver before the
            // files are replaced, so it cannot write over them.
            Driver maker({.saveDir = folder.Path(), .emptyScene = true});
            SavePreparedRecord(1);
            before = RecordFromJson(DecryptSave(ReadFile(SavePath()).value()).value()).nRuby;
        }
        for (const auto& [file, text] :
             {std::pair{"store_orders.json", damaged.orders}, {"preferences.json", damaged.preferences}})
            ASSERT_TRUE(text.empty() || !ReplaceFile(folder.Path() + "/" + file, text));

        Driver driver({.saveDir = folder.Path()});
        EnterLevel(driver);
        driver.Wait(2);
        EXPECT_EQ(Record().nRuby, before + damaged.rubies);
        EXPECT_EQ(std::ranges::count(Record().MyItemList, 17002, &ItemBase::nItemID), damaged.wings);
        // Another notice could be open, so the text is compared as well. It is read only if the
        // notice is visible.
        const bool told =
            driver.IsVisible("MessageBox/Notice") && Gamemanager::Instance()->MessageBox->notice_Content->GetText() ==
                                                         LocalizationText::GetText("Message_OwedUnreadable");
        EXPECT_EQ(told, damaged.told);
        // A copy that was not made reads as empty text, which fails the check because each case
        // names a part to be found.
        EXPECT_THAT(ReadFile(folder.Path() + "/" + damaged.copied + ".damaged").value_or(""),
                    testing::HasSubstr(damaged.damagedPart));
    }
}

TEST(NoStoreTest, APurchaseIsRefusedAndAVideoToo) {
    Driver driver({.emptyScene = true});
    // Set while the scene is still empty, so that the start from the logo already finds Java
    // missing.
    Faults().javaMissing = true;
    Scenes::Load("Logo");
    driver.Wait(1);
    std::vector<bool> answers;
    SDKTool::PayAndAdUtils::Instance()->doPayment(1, [&](bool paid) { answers.push_back(paid); });
    SDKTool::PayAndAdUtils::Instance()->doPlayVideo(-1, [&](bool played) { answers.push_back(played); });
    // Nothing is waited for after the two calls, so both refusals must be given within the calls
    // themselves.
    EXPECT_EQ(answers, std::vector(2, false));
}

}  // namespace
}  // namespace ember
