/*
 * Plays the character screen from outside: Driver taps, presses keys and restarts the game, and
 * the tests then look at the visible entities, the language, Record() and the save file. Restart
 * is what proves that a choice reached the disk, since the next start has to read it back. Other
 * tests write a damaged, newer or outdated file themselves before the screen gets to it, and check
 * what the player is shown and what remains in the file.
 */
#include <gtest/gtest.h>

#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "game/record/my_info.h"
#include "game/record/save_file.h"
#include "game/text/localization_text.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/scenes.h"
#include "platform/storage/cipher.h"
#include "platform/ui/control.h"
#include "platform/ui/interface.h"

namespace ember {
namespace {

// The game starts in Thai and the language is changed to GR after the hero is made, so the restart
// has to bring back the later choice and its notice, not the first. The new hero must also come
// back with seven pieces worn and 20 healing potions.
TEST(CharacterScreen, ACreatedHeroAndHerLanguageAreThereAtTheNextStart) {
    Driver driver({.lang = "th"});
    driver.TapWhenReady("Sex_Woman");
    EXPECT_EQ(LocalizationText::GetLanguage(), "TH");
    EXPECT_TRUE(driver.IsVisible("Create/Key"));
    driver.PressKey(Key::Confirm);
    driver.Tap("Lang_Button");
    driver.TapWhenReady("Languages/GR");

    driver.Restart();
    driver.Until("StartGame");
    // Its key shows once the screen has faded in and Enter would press it.
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.IsVisible("StartGame/Key"); }, 3));
    EXPECT_EQ(LocalizationText::GetLanguage(), "GR");
    EXPECT_TRUE(driver.IsVisible("notice_Germany") && !driver.IsVisible("notice_Thai"));
    EXPECT_EQ(Record().nSex, 0);
    EXPECT_EQ(std::ranges::count(Record().MyItemList, true, &ItemBase::bEquip), 7);
    EXPECT_EQ(Record().GetItemByID(item_id::kHealingPotion)->nStack, 20);
    EXPECT_TRUE(FindEntity("HeroNode/Model/Dummy_RightHand/dual_1"));
}

// The screen asks for no name, so the arrows choose the body; Tab opens the languages, where the frame comes up on the
// one in use, the arrows move it and Enter takes the framed language.
TEST(CharacterScreen, KeysAloneChooseTheBodyAndTheLanguage) {
    Driver driver({.lang = "en"});
    // The woman's body is the second child of Candidates, and the body chosen is the active one.
    const auto womanShows = [] { return FindEntity("Candidates")->Children().at(1)->IsActive(); };
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Sex_Woman"); }));
    EXPECT_TRUE(driver.IsVisible("Sex_Man/Key") && driver.IsVisible("Sex_Woman/Key"));
    driver.PressKey(Key::Right);
    EXPECT_TRUE(womanShows());
    // Left and Right together end on the woman again, which the check for nSex 0 after the restart
    // relies on.
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Right);

    EXPECT_TRUE(driver.IsVisible("Lang_Button/Key"));
    driver.PressKey(Key::Menu);
    driver.Until("Languages");
    // Gives the name of the control that the key frame is on, or an empty string while no control
    // is marked.
    const auto framed = [] {
        const ui::Control* marked = ui::Interface::Get().KeyMarked();
        return marked ? marked->GetEntity().Name() : "";
    };
    // The first arrow only brings the frame up on the language in use, so it is still on EN here.
    // The next one moves it to KR.
    driver.PressKey(Key::Down);
    EXPECT_EQ(framed(), "EN");
    driver.PressKey(Key::Right);
    driver.PressKey(Key::Confirm);
    EXPECT_EQ(LocalizationText::GetLanguage(), "KR");
    for (const Key key : {Key::Down, Key::Down, Key::Down}) driver.PressKey(key);
    EXPECT_EQ(framed(), "TH");
    EXPECT_EQ(LocalizationText::GetLanguage(), "KR") << "the frame alone chooses nothing";
    driver.PressKey(Key::Confirm);
    EXPECT_EQ(LocalizationText::GetLanguage(), "TH");
    // One step below TH the frame is on something that closes the menu instead of choosing a
    // language, so TH is still in use when the menu opens again.
    driver.PressKey(Key::Down);
    driver.PressKey(Key::Confirm);
    driver.Wait(1);
    EXPECT_FALSE(driver.IsVisible("Languages"));
    driver.PressKey(Key::Menu);
    driver.Until("Languages");
    EXPECT_EQ(framed(), "TH") << "the frame comes up on the language in use";
    // The arrows pressed in the menu must not have reached the bodies behind it, which shows once
    // the menu has gone.
    driver.PressKey(Key::Back);
    driver.Wait(1);
    EXPECT_TRUE(womanShows()) << "the arrows chose no body behind the menu";

    driver.PressKey(Key::Confirm);
    driver.Restart();
    driver.Until("StartGame");
    EXPECT_EQ(Record().nSex, 0);
    EXPECT_EQ(LocalizationText::GetLanguage(), "TH");
}

// Deletes the same hero twice. Going back after the first deletion returns the level 9 hero;
// creating a new one after the second starts at level 1 but takes over the bag count, the removal
// of ads and the credited orders.
TEST(CharacterScreen, DeletingCanBeUndoneUntilANewHeroInheritsThePurchases) {
    Driver driver;
    driver.TapWhenReady("Create");
    Record().nLevel = 9;
    Record().nNumInven = 4;
    Record().bNoAds = true;
    Record().creditedOrders = {"DoCharge_Result_Callback_1"};
    const auto deleteHero = [&] {
        driver.TapWhenReady("DelCharacter");
        driver.TapWhenReady("OK");
    };
    deleteHero();
    driver.TapWhenReady("Title_GoBack");
    driver.TapWhenReady("OK");
    EXPECT_FALSE(driver.IsVisible("CreateMenu"));
    EXPECT_EQ(Record().nLevel, 9);

    deleteHero();
    driver.TapWhenReady("Create");
    EXPECT_EQ(Record().nLevel, 1);
    EXPECT_EQ(Record().nNumInven, 4);
    EXPECT_TRUE(Record().bNoAds);
    EXPECT_EQ(Record().creditedOrders, std::vector<std::string>{"DoCharge_Result_Callback_1"})
        << "an order sent again after the deletion is not credited to the new hero";
}

TEST(CharacterScreen, ADamagedSaveIsReportedAndKept) {
    // A well-formed save that decrypts and parses but holds no skills. The "cut short" case is its
    // first half.
    const std::string whole = EncryptSave(R"({"nLevel":40,"nMoney":123456,"nMaxFloor":80})");
    const std::string vector(kAesBlockSize, 'v');
    const std::pair<const char*, std::string> saves[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"not Base64", "?!"},
        {"another key", EncodeBase64(vector + EncryptAes("{}", "AnotherKey123456", vector))},
        {"not JSON", EncryptSave("{\"nLevel\":")},
        {"not an object", EncryptSave("[]")},
        {"wrong type", EncryptSave(R"({"MyItemList":[{"nStack":"many"}]})")},
        {"no skills", whole},
    };
    for (const auto& [what, bytes] : saves) {
        SCOPED_TRACE(what);
        Driver driver;
        // ReplaceFile gives something false when it succeeds. The file is put in place before the
        // driver's first step, so the screen meets it without a restart.
        ASSERT_FALSE(ReplaceFile(SavePath(), bytes));
        // The save without skills gets as far as offering StartGame, and its trouble is reported
        // once that is tapped. The other cases are reported without it.
        if (bytes == whole) driver.TapWhenReady("StartGame");
        driver.TapWhenReady("SaveTrouble/Panel/Buttons/OK", 10);
        driver.TapWhenReady("Create");
        // The player's bytes must survive unchanged under the second name, while the usual path
        // already holds the new hero's save, which decrypts.
        EXPECT_EQ(ReadFile(SavePath() + ".damaged"), bytes);
        EXPECT_TRUE(DecryptSave(ReadFile(SavePath()).value()));
    }
}

// What a newer version adds, at each depth of the record, after the text it follows.
constexpr std::pair<const char*, const char*> kNewerMembers[] = {
    {"{", R"("nPrestige":3,"Pets":[{"name":"Ash","nLevel":2}],)"},
    {R"("stat":{)", R"("fLuck":1.5,)"},
    {R"("MyItemList":[{)", R"("nSockets":[1,2],)"},
    {R"("MySkillList":[{)", R"("nTier":2,)"},
    {R"("subSkill":[{)", R"("fExtra":0.25,)"},
    {R"("BoostList":[)", R"({"type":3,"fRemainTime":5000,"nStrength":2},)"},
    {R"("RelicList":[{)", R"("bGlowing":true,)"},
};

// Decrypts the save and compares the added members by their JSON text, so a number written back in
// another form fails as well as a lost one.
void ExpectNewerMembers(const std::string& file) {
    const Json record = Json::Parse(DecryptSave(file).value(), "save");
    EXPECT_EQ(record["nPrestige"].Dump(), "3");
    EXPECT_EQ(record["Pets"].Dump(), R"([{"name":"Ash","nLevel":2}])");
    EXPECT_EQ(record["stat"]["fLuck"].Dump(), "1.5");
    // The member was added to a single item. Counting over the list finds it wherever that item
    // stands, and also fails if it has spread to others.
    EXPECT_EQ(std::ranges::count_if(record["MyItemList"].Items(),
                                    [](const Json& item) { return item["nSockets"].Dump() == "[1,2]"; }),
              1);
    EXPECT_EQ(record["MySkillList"][0]["nTier"].Dump(), "2");
    EXPECT_EQ(record["MySkillList"][0]["subSkill"][0]["fExtra"].Dump(), "0.25");
    EXPECT_EQ(record["BoostList"][0]["nStrength"].Dump(), "2");
    EXPECT_EQ(record["RelicList"][0]["bGlowing"].Dump(), "true");
}

TEST(CharacterScreen, AFileFromANewerVersionLosesNothingByBeingOpenedOrPlayed) {
    Driver driver;
    SavePreparedRecord(12);
    std::string json = DecryptSave(ReadFile(SavePath()).value()).value();
    // Each addition goes in right after the first place where its text occurs, so for a list of
    // objects it lands in the first of them.
    for (const auto& [after, added] : kNewerMembers) {
        const size_t at = json.find(after);
        ASSERT_NE(at, json.npos) << after;
        std::string members = added;
        // The additions end in a comma because something normally follows. In an empty list
        // nothing does: "BoostList":[] must become [{...}] and not [{...},], which is no valid
        // JSON.
        if (json[at + std::string_view(after).size()] == ']') members.pop_back();
        json.insert(at + std::string_view(after).size(), members);
    }
    ASSERT_FALSE(ReplaceFile(SavePath(), EncryptSave(json)));

    // Opening the screen saves the language at once.
    driver.Restart();
    driver.Until("StartGame");
    {
        SCOPED_TRACE("opened");
        ExpectNewerMembers(ReadFile(SavePath()).value());
    }
    // Playing and saving sends the record through the running game, where members that it does not
    // know are lost most easily.
    EnterLevel(driver);
    driver.SetKey(Key::Attack, true);
    driver.Wait(2);
    driver.SetKey(Key::Attack, false);
    ASSERT_TRUE(MyInfo::Instance().Save_currentCharInfo());
    SCOPED_TRACE("played");
    ExpectNewerMembers(ReadFile(SavePath()).value());
}

TEST(CharacterScreen, ANewerVersionInTheStoreBarsTheWayIn) {
    Driver driver;
    ASSERT_FALSE(ReplaceFile(DataPath("settings.json"), R"({"store": {"storeVersion": 1.1, "appVersion": 1.0}})"));
    driver.Restart();
    driver.Until("NeedUpdate");
    // Gives a Create button that comes up late the time to do so, so that its absence means
    // something.
    driver.Wait(1);
    EXPECT_FALSE(driver.CanTap("Create"));
    driver.Tap("OK");
    EXPECT_TRUE(World::Current().IsQuitting());
}

}  // namespace
}  // namespace ember
