#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "allies/mercenary.h"
#include "dev/item_tools.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "services/pay_and_ad_utils.h"
#include "support/services_test.h"
#include "ui/windows/ui_option.h"

namespace ember {
namespace {

// Every file the game writes is put in place by one rename. A player process is killed right before the one
// chosen, as a power cut would leave it: nothing after that reaches the disk, and nothing runs on the way out.
int renamesBeforeKill = -1;
constexpr int kKilled = 70, kFinished = 71;

}  // namespace
}  // namespace ember

extern "C" int rename(const char* from, const char* to) {
    if (ember::renamesBeforeKill == 0) _exit(ember::kKilled);
    if (ember::renamesBeforeKill > 0) --ember::renamesBeforeKill;
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace ember {
namespace {

struct Purchase {
    const char* name;
    int product;
    void (UIMessageBox::*answer)(bool);
    int rubies;
    bool fullBag = false;    // the wing waits for a slot
    bool outOfGame = false;  // the answer comes on the character screen, and the product is owed
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

constexpr Purchase kPurchases[] = {
    {"bag", 1, &UIMessageBox::BuyRubyivenCall, 200},
    {"rubies", 2, &UIMessageBox::BuyRuby300Call, 300},
    {"mercenary", 3, &UIMessageBox::BuyRuby1100Call, 1200},
    {"wing", 4, &UIMessageBox::BuyRuby6000Call, 6000},
    {"owed rubies", 2, &UIMessageBox::BuyRuby300Call, 300, false, true},
    {"owed mercenary", 3, &UIMessageBox::BuyRuby1100Call, 1200, false, true},
    {"kept wing", 4, &UIMessageBox::BuyRuby6000Call, 6000, true},
};

class KilledPurchaseTest : public ServicesTest, public testing::WithParamInterface<Purchase> {
protected:
    KilledPurchaseTest() {
        Begin(1);
        StartAfresh();
    }

    // The record as prepared, and neither the store nor the preferences owing anything.
    void StartAfresh() {
        driver.Restart();
        for (const char* file : {"store_orders.json", "preferences.json"}) std::filesystem::remove(DataPath(file));
        Begin(1);
        if (GetParam().fullBag) FillBag();
        Preferences::Save();
        rubies = Record().nRuby;
    }

    // Whether the store had taken the money when the player was killed.
    bool Paid() {
        const auto orders = ReadFile(DataPath("store_orders.json"));
        const auto preferences = ReadFile(DataPath("preferences.json"));
        const auto record = ReadFile(SavePath());
        return (orders && orders->find("jf0") != std::string::npos) ||
               (preferences && preferences->find("owed") != std::string::npos) ||
               (record && RecordFromJson(DecryptSave(*record).value()).nRuby != rubies);
    }

    static void FillBag() {
        const ItemDBClass* sword = ItemManager::Instance().ItemDB.GetItemByID(1100);
        while (Inventory::Instance()->AddItem(ItemManager::GenerateItem(sword, 1, eRarity_Normal, true), true))
            continue;
    }

    static void FreeASlot() {
        const auto sword = std::ranges::find_if(
            Record().MyItemList, [](const ItemPtr& item) { return item->nItemID == 1100 && !item->bEquip; });
        if (sword != Record().MyItemList.end()) Inventory::Instance()->DeleteItem(*sword);
    }

    // The whole purchase, from the press to the last item handed over, in a process killed before its nth write.
    // True when it ran to its end.
    bool BuyKilledBefore(int write) {
        const pid_t player = fork();
        if (player == 0) {
            const Purchase& purchase = GetParam();
            renamesBeforeKill = write;
            SDKTool::PayAndAdUtils::Instance()->doPayment(purchase.product,
                                                          [box = Ref(*Manager().MessageBox), purchase](bool paid) {
                                                              if (box) (*box.*purchase.answer)(paid);
                                                          });
            if (purchase.outOfGame) Scenes::Load("CharacterSelect");
            driver.TapWhenReady("Store_Confirm", 5);
            driver.Wait(0.5f);
            if (purchase.outOfGame) EnterLevel(driver);
            driver.Wait(1);
            if (purchase.fullBag) FreeASlot();
            driver.Wait(1);
            _exit(kFinished);
        }
        int status = 0;
        waitpid(player, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == kKilled || WEXITSTATUS(status) == kFinished))
            << "the player ended with status " << status;
        return WIFEXITED(status) && WEXITSTATUS(status) == kFinished;
    }

    static long Owned(const std::vector<ItemPtr>& list, int id) {
        return std::ranges::count(list, id, &ItemBase::nItemID);
    }

    // Paid and credited once, or, killed before the store took it, neither.
    void ExpectCredits(int credits) {
        const Purchase& purchase = GetParam();
        EXPECT_EQ(Record().nRuby, rubies + credits * purchase.rubies);
        const bool bag = purchase.product == 1, noAds = purchase.product == 2;
        const int mercenaries = purchase.product == 3 ? credits : 0, wings = purchase.product == 4 ? credits : 0;
        EXPECT_EQ(Record().nNumInven, bag && credits ? 4 : 0);
        EXPECT_EQ(Record().bNoAds, noAds && credits);
        EXPECT_EQ(Owned(Record().MyMercenaryList, 18004), mercenaries);
        EXPECT_EQ(Owned(Record().MyItemList, 17002), wings);
    }

    int rubies = 0;
};

TEST_P(KilledPurchaseTest, ACreditIsWhollyMadeOnceWhateverWriteAKillComesBefore) {
    int write = 0, paidBefore = 0;
    for (bool finished = false; !finished; ++write) {
        SCOPED_TRACE(testing::Message() << "killed before write " << write);
        finished = BuyKilledBefore(write);
        const bool paid = Paid();
        paidBefore += !paid;
        for (int start = 0; start < 2; ++start) {
            RestartAndEnter();
            if (GetParam().fullBag) FreeASlot();
            driver.Wait(1);
            ExpectCredits(paid ? 1 : 0);
        }
        if (HasFailure()) return;
        StartAfresh();
    }
    RecordProperty("kills", write - 1);
    EXPECT_GT(write - paidBefore, 2) << "writes once the store has taken the money";
}

// What one deed pays reaches the disk in one write, so that a kill before any of its writes leaves all of it or none.
class KilledGiftTest : public ServicesTest {
protected:
    KilledGiftTest() { Begin(1); }

    // Gold, SP gems, rubies, swords and wings on the disk.
    using Figures = std::tuple<int, int, int, long, long>;
    static Figures Saved() {
        const _CharacterInfo saved = RecordFromJson(DecryptSave(ReadFile(SavePath()).value()).value());
        const auto count = [&](int id) { return std::ranges::count(saved.MyItemList, id, &ItemBase::nItemID); };
        return {saved.nMoney, saved.nSP, saved.nRuby, count(kSword), count(kArchonWing) + count(kFireSpiritWing)};
    }

    // True when the deed ran to its end before the process was killed.
    static bool KilledBefore(int write, const std::function<void()>& deed) {
        const pid_t player = fork();
        if (player == 0) {
            renamesBeforeKill = write;
            deed();
            _exit(kFinished);
        }
        int status = 0;
        waitpid(player, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == kFinished;
    }

    static constexpr int kSword = 1100, kArchonWing = 17005, kFireSpiritWing = 17006;
};

TEST_F(KilledGiftTest, ASaleAndACouponReachTheDiskWholeOrNotAtAll) {
    const ItemPtr sword = GiveItem(kSword, eRarity_Unique);
    ASSERT_TRUE(MyInfo::Instance().Save_currentCharInfo());
    const std::string before = ReadFile(SavePath()).value();
    const std::pair<const char*, std::function<void()>> deeds[] = {
        {"a sale for gold and gems",
         [sword] {
             Inventory::Instance()->m_SelectedInvenItem = sword;
             Inventory::Instance()->SelectedSellItem();
         }},
        {"a coupon for gold, gems and rubies", [] { FindSingleton<UI_Option>()->RedeemCoupon(false, "500,300,70"); }},
        {"a coupon for two wings", [] { FindSingleton<UI_Option>()->RedeemCoupon(false, "5,0,0"); }},
    };
    for (const auto& [deed, run] : deeds) {
        SCOPED_TRACE(deed);
        std::set<Figures> onDisk;
        for (int write = 0;; ++write) {
            const bool finished = KilledBefore(write, run);
            onDisk.insert(Saved());
            ASSERT_FALSE(ReplaceFile(SavePath(), before));
            if (finished) break;
        }
        EXPECT_EQ(onDisk.size(), 2u) << "only what was there before, and all that the deed gives";
    }
}

INSTANTIATE_TEST_SUITE_P(EachProduct, KilledPurchaseTest, testing::ValuesIn(kPurchases), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

}  // namespace
}  // namespace ember
