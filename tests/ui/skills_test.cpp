#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/localizer.h"
#include "hero/hero_state.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/level_test.h"
#include "ui/skills/skill_panel.h"
#include "ui/skills/skill_sheet.h"

namespace ember {
namespace {

class Skills : public LevelTest {
protected:
    Skills() {
        Begin(1);
        Record().nSP = 0;
        Record().nMoney = 0;
        driver.PressKey(Key::Menu);
    }

    static SkillBase& Skill(eSkillTpye kind) { return *MyInfo::Instance().GetSkillList(kind); }

    void Show(const char* heroClass, eSkillTpye kind, bool unlocked = true) {
        Skill(kind).bBuySkill = unlocked;
        driver.TapWhenReady("Menu/Inven");
        driver.Tap("Menu/Skill");
        driver.Tap(std::string("Classes/") + heroClass);
        driver.Tap("List/" + SheetOf(kind).nameKey);
    }
    std::string Read(const std::string& path) { return driver.FindVisible(path)->Get<ui::Text>()->GetText(); }
    void ExpectNotice(const char* key) {
        const std::vector<ScreenItem> texts = driver.Texts();
        EXPECT_NE(std::ranges::find(texts, LocalizationText::GetText(key), &ScreenItem::label), texts.end()) << key;
        driver.TapWhenReady("Notice/Buttons/OK");
    }
};

TEST_F(Skills, EverySheetHasARowForEachSubSkill) {
    ASSERT_EQ(Record().MySkillList.size(), 14u);
    for (const SkillBase& skill : Record().MySkillList) {
        const SkillSheet& sheet = SheetOf(skill.skillType);
        EXPECT_EQ(sheet.rows.size(), skill.subSkill.size()) << sheet.nameKey;
        EXPECT_TRUE(LocalizationText::HasText(sheet.infoKey)) << sheet.infoKey;
        for (const SkillSheet::Row& row : sheet.rows) {
            EXPECT_TRUE(LocalizationText::HasText(row.titleKey)) << row.titleKey;
            EXPECT_NE(LocalizationText::GetText(row.valueKey).find("{0}"), std::string::npos) << row.valueKey;
        }
    }
}

TEST_F(Skills, ALevelCostsItsPriceRaisesTheManaCostAndIsSaved) {
    Show("Paladin", skillType_Earthquake);
    EXPECT_EQ(Read("Skill_Title_Cur/Value"), "-");
    Record().nSP = 399;
    driver.Tap("SkillUp");
    ExpectNotice("Message_NoGem");

    Record().nSP = 400;
    driver.Tap("SkillUp");
    EXPECT_EQ(Record().nSP, 0);
    EXPECT_EQ(Read("Row0/Level"), "1/20");
    EXPECT_EQ(Read("Row0/Price/Text"), "440");
    EXPECT_EQ(Read("Skill_Title_Next/Value"), "Damage +10%");
    EXPECT_EQ(TheHero().state_Earthquake->skillInfo.nNeedMP, 61);

    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Skill(skillType_Earthquake).subSkill[0].nCurStat, 1);
}

// Pressing it anyway still says why, but it wears the main step's face only while it would work, and is drawn greyed
// out otherwise, as every control that cannot act now is, not only with paler words on the face of Reset beside it.
TEST_F(Skills, LevelUpLooksPressableOnlyWhenItCanBePaidAndTheRowCanRise) {
    const auto face = [&] {
        Entity& button = *driver.FindVisible("SkillUp");
        ui::Look look;
        button.Get<ui::Button>()->Adjust(look);
        if (look.grey) return "greyed";
        return button.Get<ui::Image>()->sprite == "button-primary" ? "ready" : "plain";
    };
    Show("Paladin", skillType_Earthquake);
    EXPECT_STREQ(face(), "greyed");
    Record().nSP = 391;
    driver.Tap("Row0");
    EXPECT_STREQ(face(), "greyed");
    driver.Tap("SkillUp");
    ExpectNotice("Message_NoGem");
    Record().nSP = 400;
    driver.Tap("Row0");
    EXPECT_STREQ(face(), "ready");
    driver.Tap("SkillUp");
    EXPECT_STREQ(face(), "greyed");

    Record().nSP = 5000;
    subSkillstat& row = Skill(skillType_Earthquake).subSkill[1];
    row.nCurStat = row.nMaxStat;
    driver.Tap("Row1");
    EXPECT_STREQ(face(), "greyed");
    driver.Tap("Row2");
    EXPECT_STREQ(face(), "ready");
}

TEST_F(Skills, ARowAtItsCapTakesNothing) {
    Record().nSP = 5000;
    for (const auto& [kind, notice] :
         {std::pair(skillType_Hydra, "Message_MaxSkill"), {skillType_Meteo, "Message_NoSP"}}) {
        subSkillstat& row = Skill(kind).subSkill[0];
        row.nCurStat = row.nMaxStat;
        Show("Magician", kind);
        EXPECT_EQ(Read("Row0/Price/Text"), "MAX");
        EXPECT_EQ(Read("Skill_Title_Cur/Value"), kind == skillType_Hydra ? "Hydras at once: 3" : "Extra meteors: 12");
        EXPECT_EQ(Read("Skill_Title_Next/Value"), "-");
        driver.Tap("SkillUp");
        ExpectNotice(notice);
    }
    EXPECT_EQ(Record().nSP, 5000);
}

// Each row's words say what its figure does: the berserk's haste is 0.35 of its figure's percent, and the turret's
// figure is the milliseconds cut from each shot's 0.2 s, which is not the same share of its rate of fire.
TEST_F(Skills, ARowsWordsSayWhatItsFigureDoes) {
    struct Case {
        const char* heroClass;
        eSkillTpye kind;
        int row;
        int level;
        const char* now;
    };
    for (const Case& c : {
             Case{"Paladin", skillType_OmniMode, 1, 2, "Attack speed +0.35 × 10%"},
             Case{"Paladin", skillType_OmniMode, 0, 3, "Lasts 6 s longer"},
             Case{"Gunner", skillType_Sentry, 1, 1, "Time between shots -10 ms"},
             Case{"Gunner", skillType_Sentry, 1, 10, "Time between shots -100 ms"},
             Case{"Gunner", skillType_Nansa, 0, 1, "Fires 20% longer"},
             Case{"Magician", skillType_Hydra, 2, 1, "Hydras attack 10% faster"},
         }) {
        Skill(c.kind).subSkill.at(c.row).nCurStat = c.level;
        Show(c.heroClass, c.kind);
        driver.Tap("Row" + std::to_string(c.row));
        EXPECT_EQ(Read("Skill_Title_Cur/Value"), c.now) << SheetOf(c.kind).nameKey << " row " << c.row;
    }
}

TEST_F(Skills, AResetReturnsEveryGemForAFifthInGold) {
    Show("Paladin", skillType_Earthquake);
    driver.Tap("Reset");
    ExpectNotice("Message_NoSP");

    Skill(skillType_Earthquake).subSkill[0].nCurStat = 3;
    Record().nMoney = 263;
    driver.Tap("Reset");
    driver.TapWhenReady("Buttons/Gold");
    ExpectNotice("Message_NoGold");
    EXPECT_EQ(Skill(skillType_Earthquake).subSkill[0].nCurStat, 3);

    Record().nMoney = 264;
    driver.Tap("Reset");
    driver.TapWhenReady("Buttons/Gold");
    EXPECT_EQ(Record().nMoney, 0);
    EXPECT_EQ(Record().nSP, 1320);
    EXPECT_EQ(Read("Row0/Level"), "0/20");
}

// The page's one coloured button answers Enter and shows it, and so does the reset dialog's, at once, without an
// arrow first; the dialog's video answers R and its cancel Esc, as in every other window.
TEST_F(Skills, LevelUpAndTheResetDialogShowTheKeysTheyAnswer) {
    Record().nSP = 840;
    Show("Paladin", skillType_Earthquake);
    EXPECT_TRUE(driver.IsVisible("SkillUp/Key"));
    driver.PressKey(Key::Confirm);
    ASSERT_EQ(Record().nSP, 440) << "one level bought";

    driver.Tap("Reset");
    for (const char* button : {"Common_Cancel", "Video", "Gold"})
        EXPECT_TRUE(driver.IsVisible(std::string("ResetBox/Dialog/Buttons/") + button + "/Key")) << button;
    EXPECT_EQ(Read("Buttons/Video/Key/Caption"), "R");
    Record().nMoney = 1000;
    driver.PressKey(Key::Confirm);
    EXPECT_EQ(Record().nSP, 840);
    EXPECT_LT(Record().nMoney, 1000);
    EXPECT_FALSE(driver.IsVisible("ResetBox/Dialog"));
}

TEST_F(Skills, ALateVideoRefundsTheLevelsBoughtMeanwhileToo) {
    Record().nSP = 840;
    Show("Paladin", skillType_Earthquake);
    driver.Tap("SkillUp");
    driver.Tap("Reset");
    driver.PressKey(Key::Back);
    driver.Tap("SkillUp");
    ASSERT_EQ(Record().nSP, 0);
    driver.FindVisible("Panels/Skill_Name_Earthquake")->Get<SkillPanel>()->OKSkillReset_VideoCall(true);
    EXPECT_EQ(Record().nSP, 840);
}

TEST_F(Skills, APassiveCountsTheEquipmentsBonusAndFeedsTheStatsBothWays) {
    Record().stat.nAllSkillIncrease = 2;
    Skill(SkillType_Passive_Defence).subSkill[0].nCurStat = 3;
    Show("Gunner", SkillType_Passive_Defence);
    EXPECT_EQ(Read("Row0/Level"), "5/102");
    EXPECT_EQ(Read("Row0/Price/Text"), "520");
    EXPECT_EQ(Read("Skill_Title_Cur/Value"), "Damage taken -2.5%");

    MyInfo::Instance().UpdateStat();
    const float health = Record().stat.fMaxHP;
    Record().nSP = Record().nMoney = 1000;
    driver.Tap("Row1");
    driver.Tap("SkillUp");
    EXPECT_GT(Record().stat.fMaxHP, health);
    driver.Tap("Reset");
    driver.TapWhenReady("Buttons/Gold");
    EXPECT_EQ(Record().stat.fMaxHP, health);
}

// The menu keeps a shape from 4:3 to 21:9 at the middle of a window of any shape, so that on a tall or a very wide one
// the level-up button stands beside the upgrades that it raises, and not a screen's height below them. On a window
// smaller than the design it is laid out in fewer units, down to 1040 across, and drawn larger.
TEST_F(Skills, ThePageKeepsItsShapeAtTheMiddleOfAWindowOfAnyShape) {
    Show("Paladin", skillType_Earthquake);
    const auto box = [&](const char* path) { return ui::Rect::Of(*driver.FindVisible(path)).ScreenBox().value(); };
    struct Case {
        Vec2 screen, units;  // the menu's size in the overlay's units
    };
    for (const Case& c :
         {Case{{1280, 720}, {1280, 720}}, Case{{1024, 768}, {1280, 960}}, Case{{1680, 720}, {1680, 720}},
          Case{{720, 1280}, {1040, 960}}, Case{{800, 1000}, {800 / 0.75f, 960}}, Case{{720, 720}, {1040, 960}},
          Case{{2560, 720}, {1680, 720}}, Case{{640, 360}, {1280, 720}}}) {
        Global<Screen>() = {int(c.screen.x), int(c.screen.y)};
        const float pixelsPerUnit = std::min(c.screen.x / c.units.x, c.screen.y / c.units.y);
        const ui::Box menu = box("Cover/Window");
        EXPECT_LT(glm::distance(menu.Size(), c.units * pixelsPerUnit), 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_LT(glm::distance(menu.Center(), c.screen / 2.0f), 0.5f) << c.screen.x << "x" << c.screen.y;
        for (const char* inside : {"Row0", "SkillUp", "Menu/Skill"}) {
            const ui::Box part = box(inside);
            EXPECT_EQ(part.Intersection(menu), part) << inside << " at " << c.screen.x << "x" << c.screen.y;
        }
    }
}

// A page 800 pixels wide is laid out in 1066 units, not 1280, and the upgrades' names have what the row leaves beside
// the level and the price: German's "Manaersparnis" shrank to 9 pixels there and broke inside the word, and so did
// Russian "Скорострельность". Now each keeps at least three quarters of its size, 11 pixels, in the languages of
// the longest words.
TEST_F(Skills, TheUpgradesNamesKeepTheirSizeOnANarrowPage) {
    Global<Screen>() = {800, 600};
    for (SkillBase& skill : Record().MySkillList) skill.bBuySkill = true;
    Show("Paladin", skillType_Fury);
    for (const GameLanguage& language : kLanguages) {
        if (!std::set<std::string_view>{"EN", "GR", "SP", "RU", "VN", "FR"}.contains(language.code)) continue;
        Localizer::Instance()->SetLanguage(language.number);
        for (const SkillBase& skill : Record().MySkillList) {
            const eSkillTpye kind = skill.skillType;
            driver.Tap(kind <= skillType_Fury || kind >= SkillType_Passive_Attack ? "Classes/Paladin"
                       : kind <= skillType_Orb                                    ? "Classes/Magician"
                                                                                  : "Classes/Gunner");
            driver.Tap("List/" + SheetOf(kind).nameKey);
            for (size_t row = 0; row < skill.subSkill.size(); ++row) {
                const ui::Text& words = *driver.FindVisible(fmt::format("Row{}/Title", row))->Get<ui::Text>();
                EXPECT_GE(words.ShrinkIn(words.GetRect().Size()), 0.75f) << language.code << ": " << words.GetText();
            }
        }
    }
}

TEST_F(Skills, TheUnlockButtonComesWithTheHerosLevel) {
    Record().nLevel = 9;
    Show("Paladin", skillType_WhirlWind, false);
    EXPECT_FALSE(driver.IsVisible("Unlock"));
    EXPECT_FALSE(driver.IsVisible("SkillUp"));
    Record().nLevel = 10;
    Show("Paladin", skillType_WhirlWind, false);
    driver.Tap("Unlock");
    EXPECT_TRUE(Skill(skillType_WhirlWind).bBuySkill);
    EXPECT_TRUE(driver.CanTap("SkillUp"));
}

}  // namespace
}  // namespace ember
