/*
 * Tests the options page through the taps and keys a player would use, then reads the result from
 * the saved record, the mixer or the texts on screen. The first group covers switches, the cloud
 * copy with its time lock, and texts that must follow a change of language. The Coupons fixture
 * runs a small HTTP server on its own thread and points the game at it, so that a code typed into
 * the window comes back as the reply to redeem. The last test skips the server and feeds damaged
 * replies straight to RedeemCoupon.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#include "enemies/enemy_base.h"
#include "enemies/enemy_top_bar.h"
#include "game/gamemanager.h"
#include "game/record/new_character.h"
#include "game/text/floor_name.h"
#include "game/text/languages.h"
#include "game/text/localizer.h"
#include "game/title.h"
#include "hero/hero_health_bar.h"
#include "platform/audio/mixer.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/ui/text_field.h"
#include "support/shop_test.h"
#include "ui/windows/ui_option.h"

namespace ember {
namespace {

using Options = ShopTest;

TEST_F(Options, SwitchesAreSavedAtOnceAndSlidersSetTheMixer) {
    OpenMenuAt("Menu/Setting");
    // Kept because the tap flips this switch from whatever it was, so the check after the restart
    // is for a change, not for a fixed value.
    const bool autoEat = Record().bAutoEat_RareItem;
    for (const char* control : {"Shown/Common_Epic", "Taken/Common_Rare", "Option_DmgShow", "Option_Title_FixJoystick",
                                "Sound/Music", "Languages/GR"})
        driver.Tap(control);
    EXPECT_NEAR(Mixer::Volume("MusicVolume"), -15, 0.5f);
    EXPECT_EQ(LocalizationText::GetText("Option_Coupon"), "Gutschein");
    RestartAndEnter();
    EXPECT_FALSE(Record().bEnable_EpicItem);
    EXPECT_NE(Record().bAutoEat_RareItem, autoEat);
    EXPECT_TRUE(Record().bDamgeHide && Record().bJoystic_Fix && Record().bEnable_RareItem);
}

TEST_F(Options, TheCloudCopyIsSavedAndRestoredByTapsUnlessAPurchaseLockedIt) {
    OpenMenuAt("Menu/Setting");
    // 777 goes into the cloud copy and 1 replaces it afterwards, so finding 777 at the end proves
    // that the copy was loaded.
    Record().nMoney = 777;
    driver.Tap("Option_Game_Save");
    ExpectNotice("Message_SaveSuccess");
    Record().nMoney = 1;

    // Writing loadTime alone does not refresh the open page; leaving for the shop and coming back
    // makes the page read the new lock.
    const auto reopenWithLock = [&](int64_t until) {
        Record().loadTime = until;
        driver.Tap("Menu/Shop");
        driver.Tap("Menu/Setting");
    };
    // An hour ahead reads as 13h 00m on the 1st, so the game's simulated clock stands at noon
    // here. A lock of 0, used further down, is long past and frees the button.
    reopenWithLock(Time::LocalTicks() + 3600 * Time::kTicksPerSecond);
    EXPECT_FALSE(driver.CanTap("Option_Game_Load"));
    EXPECT_TRUE(UI_Option::GetDateTime(Record().loadTime).starts_with("01, 13h 00m  "));
    // The lock's line follows the language at once, without leaving the page.
    const auto shown = [](const char* name) { return FindEntity(name)->Get<ui::Text>()->GetText(); };
    driver.Tap("Languages/GR");
    EXPECT_EQ(shown("Account/LoadText"), "01. 13h 00m  (Ortszeit)");
    EXPECT_TRUE(FindEntity("Account/Option_LoadLocked")->IsActive());
    driver.Tap("Languages/EN");
    reopenWithLock(0);
    driver.Tap("Option_Game_Load");
    driver.TapWhenReady("WarningLoad/Buttons/OK", 2);
    driver.Until("StartGame");
    EXPECT_EQ(Record().nMoney, 777);
}

TEST_F(Options, ACloudLoadLockWrittenBeforeTheClockWasSetBackEndsWithinADay) {
    OpenMenuAt("Menu/Setting");
    constexpr int64_t kHour = 3600 * Time::kTicksPerSecond;
    // Ahead of the clock, and how far ahead the lock may stay.
    const std::tuple<const char*, int64_t, int64_t> locks[] = {
        {"a wing's lock of a day, just bought", 24 * kHour, 24 * kHour},
        {"a gear box's lock of an hour", kHour, kHour},
        {"an upload or a purchase a year ahead", 365 * 24 * kHour, 24 * kHour},
    };
    // Opening the page cuts a lock that lies too far ahead: 365 days come down to 24 hours, while
    // one hour or exactly 24 hours stay as they are.
    for (const auto& [lock, ahead, longest] : locks) {
        SCOPED_TRACE(lock);
        Record().loadTime = Time::LocalTicks() + ahead;
        driver.Tap("Menu/Shop");
        driver.Tap("Menu/Setting");
        EXPECT_FALSE(driver.CanTap("Option_Game_Load"));
        EXPECT_LE(Record().loadTime - Time::LocalTicks(), longest);
        // The clock runs on while the pages change, so up to a minute (kHour / 60) may be missing
        // from the full length.
        EXPECT_GT(Record().loadTime - Time::LocalTicks(), longest - kHour / 60);
    }
    const int64_t cut = Record().loadTime;
    // The cut lock itself must be in the save; a year-long one left there would be cut afresh
    // against a later clock and give another value.
    RestartAndEnter();
    EXPECT_EQ(Record().loadTime, cut) << "as saved";
}

// What the player reads over a level with loot on the ground and a foe in the top bar, the figures left out.
std::map<std::string, std::string> TextsOverALevel(Driver& driver) {
    const ItemPtr item =
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(1200), 4, eRarity_Rare, false);
    ItemManager::Drop(item, Hero::Instance()->Position() + kRight * 3.0f, 0);
    // Every pack sleeps while the hero stands at the start, so one is woken for the bar.
    const Ref<EnemyBase> foe = FindEntity("Enemies")->GetAllInChildren<EnemyBase>(true).at(0);
    // The foe has to be awake before the top bar is given it, and the waits let the loot and the
    // bar settle before the menu opens.
    foe->GetEntity().SetActive(true);
    driver.Wait(0.1f);
    EnemyTopBar::Instance()->SetEnemy(foe);
    driver.Wait(1.5f);
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Setting");
    // Only the first run finds English and switches, over texts already written. After the restart
    // the game is in German from the start, so the same steps yield the texts to compare with.
    if (LocalizationText::GetLanguage() == "EN") driver.Tap("Languages/GR");
    driver.PressKey(Key::Back);
    driver.Wait(0.5f);
    std::map<std::string, std::string> texts;
    for (const ScreenItem& item : driver.Texts()) {
        if (std::ranges::any_of(item.label, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            texts[item.path] = item.label;
    }
    return texts;
}

TEST_F(Options, AChangeOfLanguageRewritesEveryTextOnScreenAtOnce) {
    Begin(12);
    const auto switched = TextsOverALevel(driver);
    ASSERT_EQ(LocalizationText::GetLanguage(), "GR");
    RestartAndEnter();
    EXPECT_EQ(switched, TextsOverALevel(driver));
}

// The floor's banner is written once, as it opens, but it too follows a change made while it shows.
TEST_F(Options, TheFloorsBannerFollowsAChangeOfLanguage) {
    Begin(12);
    // The same banner object is read before and after the change, so its text must have been
    // rewritten in place.
    const Title& title = *Gamemanager::Instance()->title;
    const std::string english = title.textDungeonName->GetText();
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Setting");
    driver.Tap("Languages/GR");
    ASSERT_EQ(LocalizationText::GetLanguage(), "GR");
    EXPECT_NE(title.textDungeonName->GetText(), english);
    EXPECT_EQ(title.textFloor->GetText(), "12" + LocalizationText::GetText("Game_Die_Floor"));
}

// Each language names a floor one way: the banner, the map's caption and the floor chooser write level 12 alike, as
// the door's card and the result window do from the same word.
TEST_F(Options, EveryLanguageNamesAFloorOneWayWhereverItShows) {
    Begin(12);
    Gamemanager& manager = *Gamemanager::Instance();
    for (const GameLanguage& language : kLanguages) {
        Localizer::Instance()->SetLanguage(language.number);
        const std::string floor = manager.title->textFloor->GetText();
        EXPECT_EQ(floor, FloorName(12)) << language.code;
        EXPECT_THAT(manager.minimapFloorInfo->GetText(), testing::EndsWith(" " + floor)) << language.code;
        manager.OpenLevelSelector();
        driver.Wait(0.2f);
        const Ref<Entity> entry = driver.FindVisible("LevelSelector/Panel/Choice/Floors/Content/12/Text");
        ASSERT_TRUE(entry) << language.code;
        EXPECT_EQ(entry->Get<ui::Text>()->GetText(), floor) << language.code;
        // The chooser is closed in each round so that the next language opens it anew; the
        // assertion stops the test if it stays open.
        driver.PressKey(Key::Back);
        ASSERT_FALSE(manager.levelSelector->IsActive());
    }
}

// Answers each coupon with the coupon's own text, '_' standing for a comma and a leading "once-" left out.
class Coupons : public ShopTest {
protected:
    Coupons() {
        // The handler runs on the server's threads, hence the lock around pages, which the test
        // reads too. The part of the path after /game/ is recorded, showing which page the game
        // asked for. "once-100_0_50" comes back as "100,0,50", "error" as status 500, and "flood"
        // as 100,000 digits.
        server.Post("/game/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::string text = request.get_param_value("coupon");
            const std::lock_guard lock(mutex);
            pages.push_back(request.matches[1]);
            if (text.starts_with("once-")) text.erase(0, 5);
            std::ranges::replace(text, '_', ',');
            response.status = text == "error" ? 500 : 200;
            response.set_content(text == "flood" ? std::string(100'000, '1') : text, "text/plain");
        });
        // The system picks a free port, so it is known only now and has to be written into the
        // settings before the restart that makes the game read them.
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        EXPECT_FALSE(ReplaceFile(DataPath("settings.json"),
                                 fmt::format(R"({{"coupons": {{"server": "http://127.0.0.1:{}/game"}}}})", port)));
        driver.Restart();
        OpenMenuAt("Menu/Setting");
        driver.Tap("Account/Option_Coupon");
    }
    // Stopping the server lets listen_after_bind return, so the join can finish. Both must happen
    // before the members go, since destroying a thread that is still joinable ends the program.
    ~Coupons() override {
        server.stop();
        listener.join();
    }

    static UI_Option& Window() { return *FindSingleton<UI_Option>(); }

    // Sends one code through the window and returns once the record has changed or a notice shows.
    // The count and the field are cleared first, so nothing from an earlier code carries over. A
    // reply that causes neither effect fails the wait.
    void Send(const std::string& coupon) {
        Window().nNumCoupon = 0;
        FindEntity("CouponMenu/Panel/Code")->Get<ui::TextField>()->SetText("");
        driver.TapWhenReady("Panel/Code", 2);
        driver.Type(coupon);
        const std::string before = Snapshot();
        driver.Tap("CouponMenu/Panel/Buttons/OK");
        // The server runs on the real clock, the game on a simulated one.
        ASSERT_TRUE(driver.WaitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return Snapshot() != before || driver.IsVisible("MessageBox/Notice");
        })) << coupon;
    }

    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    std::vector<std::string> pages;
};

TEST_F(Coupons, EveryCodeGrantsItsGift) {
    const _CharacterInfo& record = Record();
    // Returns a copy of the relic as it stands at the call, so each check has to ask again after
    // its coupon.
    const auto relic = [](eItemRelicPropertyType kind) { return *MyInfo::Instance().GetRelic(kind); };
    const float hp = record.stat.fMaxHP;
    Send("1_30_60");
    EXPECT_EQ(std::tuple(record.nLevel, record.nMaxFloor, record.nCurrentFloor), std::tuple(30, 60, 60));
    // The hero shows the level at once, and has what it brings.
    EXPECT_EQ(FindSingleton<HeroHealthBar>()->LevelText->GetText(), "Lv 30");
    EXPECT_GT(record.stat.fMaxHP, hp);
    EXPECT_TRUE(record.MySkillList.at(3).bBuySkill) << "the skills of level 20";
    // The first number picks the kind of gift and the others its amounts: 10 here gives 100 attack
    // power, and 7 in the next code gives a stack of 7 and 21 HP.
    Send("2_10_0");
    EXPECT_EQ(relic(eItemRelicPropertyType_AttacPower).nAttackPower, 100);
    EXPECT_EQ(relic(eItemRelicPropertyType_SkillDmg).fSkillDmg, 5.5f);
    Send("3_7_0");
    EXPECT_EQ(std::pair(relic(eItemRelicPropertyType_HP).nHP, relic(eItemRelicPropertyType_CritDmg).nStack),
              std::pair(21, 7));
    Send("4_0_0");
    EXPECT_TRUE(record.bNoAds && record.nNumInven == 4);
    Send("5_0_0");
    EXPECT_EQ(Carried(17005) + Carried(17006), 2);
    Send("6_0_5");
    EXPECT_EQ(std::pair(Carried(21000), Carried(22000)), std::pair(0, 5));
    Send("7_3_4");
    EXPECT_EQ(std::pair(record.nSetWeaponLevel, record.nSetArmorLevel), std::pair(3, 4));

    const int gold = record.nMoney, rubies = record.nRuby;
    Send("once-100_0_50");
    EXPECT_EQ(std::tuple(record.nMoney - gold, record.nRuby - rubies, record.bPresent), std::tuple(100, 50, true));
    // Handed over directly, as a reply arriving after bPresent was set; the gold must still be up
    // by 100, not 200.
    Window().RedeemCoupon(true, "100,0,50");
    EXPECT_EQ(record.nMoney - gold, 100) << "a second one that was already under way";
    const std::lock_guard lock(mutex);
    EXPECT_EQ(std::pair(pages.front(), pages.back()),
              std::pair(std::string("UseCoupon.php"), std::string("Mirelda.php")));
}

// The field has the keys as the window opens: a code typed at once and sent with Enter arrives whole, and Esc
// then closes the window rather than waiting on a field that keeps the keys.
TEST_F(Coupons, ACodeTypedAsTheWindowOpensIsSentByEnter) {
    driver.Type("1_30_60");
    driver.PressKey(Key::Confirm);
    // The loop sleeps in real time because the reply comes from a real thread, while the game's
    // own clock advances without waiting for it.
    ASSERT_TRUE(driver.WaitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Record().nLevel == 30;
    }));
    EXPECT_EQ(FindEntity("CouponMenu/Panel/Code")->Get<ui::TextField>()->GetText(), "1_30_60");
    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("CouponMenu"));
}

TEST_F(Coupons, BadRepliesChangeNothingAndGiftsWaitForRoom) {
    const std::string before = Snapshot();
    // These have too few or too many parts, no number, or values out of range; the last does not
    // even fit in 32 bits. The & would end the form field early if it were sent unescaped.
    for (const char* coupon : {"abc", "1_2", "1_2_3_4", "1_0_60", "1_5_1", "2_99999999_0", "7_0_1",
                               "0_2147483647_0&x=1", "-5_0_0", "99999999999_0_0"}) {
        Send(coupon);
        ExpectNotice("Option_Coupon_ReTry");
    }
    for (const char* coupon : {"error", "flood"}) {
        Send(coupon);
        ExpectNotice("NoNetwork");
    }
    // A well-formed reply that grants nothing must leave the record alone as well. The one
    // comparison below covers every code sent so far.
    Window().RedeemCoupon(true, "0,0,0");
    EXPECT_EQ(Snapshot(), before);

    FillBag();
    Send("6_2_0");
    ExpectNotice("Message_InvenFull");
    // The gift is held back, not dropped: freeing a single slot is enough for both pieces to
    // arrive within a second, without sending the code again.
    Inventory::Instance()->DeleteItem(Record().MyItemList.back());
    driver.Wait(1);
    EXPECT_EQ(Carried(21000), 2);
}

TEST_F(Options, WithoutAServerThereIsNoNetworkAndMutatedRepliesKeepTheRecordSound) {
    OpenMenuAt("Menu/Setting");
    driver.Tap("Account/Option_Coupon");
    driver.TapWhenReady("CouponMenu/Panel/Buttons/OK", 2);
    ExpectNotice("NoNetwork");

    RandomSource dice;
    // Repeated nines and commas make overlong numbers and extra parts more likely; the signs,
    // blank, point, letter, line break and non-ASCII byte try the parser.
    constexpr std::string_view kAlphabet = "0123456789999,,--+ .e\n\xff";
    for (int i = 0; i < 10'000; ++i) {
        std::string reply = std::array{"1,30,60", "2,10,0", "3,1,1", "7,3,4", "100,2147483,50"}[i % 5];
        for (int cuts = dice.Range(2, 9); cuts > 0; --cuts)
            reply.insert(dice.Next() % (reply.size() + 1), 1, kAlphabet[dice.Next() % kAlphabet.size()]);
        // The record is not reset between rounds, so accepted gifts add up. A thousand times
        // 2147483 is just short of the largest 32-bit int, which is why the sums are checked for
        // turning negative.
        FindSingleton<UI_Option>()->RedeemCoupon(false, reply);
        ASSERT_TRUE(IsPlayable(Record()) && Record().nMoney >= 0 && Record().nSP >= 0 && Record().nSetArmorLevel >= 1)
            << reply;
    }
}

}  // namespace
}  // namespace ember
