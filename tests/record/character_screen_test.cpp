#include <gtest/gtest.h>

#include "dev/driver.h"
#include "game/record/my_info.h"
#include "game/record/save_file.h"
#include "game/text/localization_text.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/storage/cipher.h"

namespace ember {
namespace {

TEST(CharacterScreen, ACreatedHeroAndHerLanguageAreThereAtTheNextStart) {
    Driver driver({.lang = "th"});
    driver.TapWhenReady("Sex_Woman");
    EXPECT_EQ(LocalizationText::GetLanguage(), "TH");
    driver.Tap("Create");
    driver.Tap("Lang_Button");
    driver.TapWhenReady("Languages/GR");

    driver.Restart();
    driver.Until("StartGame");
    EXPECT_EQ(LocalizationText::GetLanguage(), "GR");
    EXPECT_TRUE(driver.IsVisible("notice_Germany") && !driver.IsVisible("notice_Thai"));
    EXPECT_EQ(Record().nSex, 0);
    EXPECT_EQ(std::ranges::count(Record().MyItemList, true, &ItemBase::bEquip), 7);
    EXPECT_EQ(Record().GetItemByID(item_id::kHealingPotion)->nStack, 20);
    EXPECT_TRUE(FindEntity("HeroNode/Model/Dummy_RightHand/dual_1"));
}

TEST(CharacterScreen, DeletingCanBeUndoneUntilANewHeroInheritsThePurchases) {
    Driver driver;
    driver.TapWhenReady("Create");
    Record().nLevel = 9;
    Record().nNumInven = 4;
    Record().bNoAds = true;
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
}

TEST(CharacterScreen, ADamagedSaveIsReportedAndKept) {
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
        ASSERT_FALSE(ReplaceFile(SavePath(), bytes));
        if (bytes == whole) driver.TapWhenReady("StartGame");
        driver.TapWhenReady("SaveTrouble/Panel/Buttons/OK", 10);
        driver.TapWhenReady("Create");
        EXPECT_EQ(ReadFile(SavePath() + ".damaged"), bytes);
        EXPECT_TRUE(DecryptSave(ReadFile(SavePath()).value()));
    }
}

TEST(CharacterScreen, ANewerVersionInTheStoreBarsTheWayIn) {
    Driver driver;
    ASSERT_FALSE(ReplaceFile(DataPath("settings.json"), R"({"store": {"storeVersion": 1.1, "appVersion": 1.0}})"));
    driver.Restart();
    driver.Until("NeedUpdate");
    driver.Wait(1);
    EXPECT_FALSE(driver.CanTap("Create"));
    driver.Tap("OK");
    EXPECT_TRUE(World::Current().IsQuitting());
}

}  // namespace
}  // namespace ember
