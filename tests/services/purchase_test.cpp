#include <algorithm>

#include "allies/mercenary.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/scene/scenes.h"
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
        SDKTool::PayAndAdUtils::Instance()->doPayment(product, [this, product](bool paid) {
            answers.push_back(paid);
            if (paid) IAP::Credit(IAP::StoreId(product));
        });
    }

    void Pay() {
        driver.TapWhenReady("Store_Confirm", 5);
        driver.Wait(0.1f);
    }

    static long Owned(const std::vector<ItemPtr>& list, int id) {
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

    RestartAndEnter();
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
    Order(9);
    driver.Wait(0.1f);
    EXPECT_EQ(answers, std::vector(4, false));

    RestartAndEnter();
    EXPECT_EQ(Record().nRuby, rubies);
}

TEST_F(PurchaseTest, AnOrderPaidJustBeforeACrashIsCreditedAtTheNextStartOnly) {
    const int rubies = Record().nRuby;
    Faults().storeAnswer = Fault::Silent;
    Order(2);
    Pay();
    EXPECT_EQ(Record().nRuby, rubies);

    // This start ends at the logo, where the order arrives and nothing can credit it.
    driver.Restart();
    driver.Wait(1);
    for (int start = 0; start < 2; ++start) {
        RestartAndEnter();
        EXPECT_EQ(Record().nRuby, rubies + 300);
    }
}

TEST_F(PurchaseTest, AnAnswerOutsideTheGameSceneWaitsForIt) {
    const int rubies = Record().nRuby;
    Order(2);
    Scenes::Load("CharacterSelect");
    Pay();
    EnterLevel(driver);
    driver.Wait(2);
    EXPECT_EQ(Record().nRuby, rubies + 300);
}

TEST_F(PurchaseTest, AWingWithoutASlotIsKeptUntilOneIsFree) {
    Order(4);
    const ItemDBClass* sword = ItemManager::Instance().ItemDB.GetItemByID(1100);
    while (Inventory::Instance()->AddItem(ItemManager::GenerateItem(sword, 1, eRarity_Normal, true), true)) continue;
    Pay();
    ExpectNotice("Message_KeptForYou");

    RestartAndEnter();
    EXPECT_EQ(Owned(Record().MyItemList, 17002), 0);
    for (int freed = 0; freed < 2; ++freed) {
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
    while (Mercenary::Instance()->GetRemainingNumNoramlSlot() > 0)
        Mercenary::Instance()->AddItem(ItemManager::GenerateItem(knight, 1, eRarity_Normal, false), true);
    Pay();
    ExpectNotice("Message_KeptForYou");

    RestartAndEnter();
    Mercenary::Instance()->RemoveItem(Record().MyMercenaryList.back());
    driver.Wait(1);
    RestartAndEnter();
    ASSERT_EQ(Owned(Record().MyMercenaryList, 18004), 1);
    EXPECT_GT(Record().MyMercenaryList.back()->fAttckSpeed, 0) << "its rolls survive the wait";
}

TEST(NoStoreTest, APurchaseIsRefusedAndAVideoToo) {
    Driver driver({.emptyScene = true});
    Faults().javaMissing = true;
    Scenes::Load("Logo");
    driver.Wait(1);
    std::vector<bool> answers;
    SDKTool::PayAndAdUtils::Instance()->doPayment(1, [&](bool paid) { answers.push_back(paid); });
    SDKTool::PayAndAdUtils::Instance()->doPlayVideo(-1, [&](bool played) { answers.push_back(played); });
    EXPECT_EQ(answers, std::vector(2, false));
}

}  // namespace
}  // namespace ember
