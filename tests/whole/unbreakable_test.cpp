#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/prepared_record.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "game/record/saved_fields.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "support/damage.h"

namespace ember {
namespace {

// EMBERDELVE_TEST_SAVES asks for a longer run than the default.
int SavesToTry(int usually) {
    const char* wish = std::getenv("EMBERDELVE_TEST_SAVES");
    return wish ? ParseInt(wish).value_or(usually) : usually;
}

class Vandal {
public:
    explicit Vandal(std::string recordJson) : json(std::move(recordJson)) {
        for (size_t at = json.find(':'); at != json.npos; at = json.find(':', at + 1))
            if (json[at + 1] == '-' || std::isdigit(json[at + 1])) numbers.push_back(at + 1);
    }

    std::string DamageBytes(std::string bytes) { return Damaged(std::move(bytes), dice); }

    // Still well-formed, but with a figure that no game would have written. Half are the hero's own rather
    // than one of the many in the lists.
    std::string DamageFigure() {
        constexpr const char* kFigures[] = {"-1", "0", "1", "7", "99", "100000", "2147483647", "-2147483648", "1e30"};
        const auto ownFigures = std::ranges::lower_bound(numbers, json.find("MyItemList")) - numbers.begin();
        const size_t at = numbers[Below(dice.Range(0, 2) == 0 ? ownFigures : numbers.size())];
        const size_t name = json.rfind('"', at - 3);
        const char* figure = kFigures[Below(std::size(kFigures))];
        lastDamage = json.substr(name, at - name) + figure;
        return std::string(json).replace(at, json.find_first_of(",}", at) - at, figure);
    }

    const std::string json;
    std::string lastDamage;

private:
    size_t Below(size_t count) { return dice.Next() % count; }

    RandomSource dice{1};
    std::vector<size_t> numbers;
};

// Hands each saved field of the record's gear, relics and skills to `set`.
template <class Set>
void EachFigure(_CharacterInfo& record, const Set& set) {
    for (auto* list : {&record.MyItemList, &record.MyAvatarList, &record.MyMercenaryList, &record.MyPorterBagList})
        for (const ItemPtr& item : *list) SavedFields(*item, set);
    for (RelicBase& relic : record.RelicList) SavedFields(relic, set);
    for (SkillBase& skill : record.MySkillList) {
        SavedFields(skill, set);
        for (subSkillstat& line : skill.subSkill) SavedFields(line, set);
    }
}

// Sets whole numbers of the record's gear, relics and skills: those named, or all but the item numbers, which name
// table rows.
std::function<void(_CharacterInfo&)> WholeFigures(int figure, std::vector<std::string_view> names = {}) {
    return [=](_CharacterInfo& record) {
        const auto set = [&](std::string_view name, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) {
                if (names.empty() ? name != "nItemID" : std::ranges::find(names, name) != names.end()) field = figure;
            }
        };
        EachFigure(record, set);
    };
}

// Sets every figure of the record's gear, relics and skills as far as a record may hold it: whole numbers at the
// largest but the item numbers and the skill lines' levels, which have bounds of their own, and fractions at the
// largest option.
void EveryFigureAtItsLargest(_CharacterInfo& record) {
    const auto set = [&](std::string_view name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, int>) {
            if (name != "nItemID" && name != "nCurStat" && name != "nMaxStat") field = kLargestWholeFigure;
        } else if constexpr (std::is_same_v<Field, float>) {
            field = 1e7f;
        }
    };
    EachFigure(record, set);
    record.nLevel = kHighestLevel;
}

// Changes the worn body armour.
std::function<void(_CharacterInfo&)> WornArmour(std::function<void(ItemBase&)> change) {
    return [change](_CharacterInfo& record) {
        for (const ItemPtr& item : record.MyItemList)
            if (item->bEquip && item->ItemType == eItemType_Armor) change(*item);
    };
}

// Starts again on the save and goes on into the game, unless the save is set aside.
bool StartsPlay(Driver& driver) {
    driver.Restart();
    const auto refused = [&] { return driver.IsVisible("SaveTrouble"); };
    driver.WaitUntil([&] { return refused() || driver.CanTap("StartGame"); });
    if (!refused()) driver.Tap("StartGame");
    driver.Wait(0.1f);
    return !refused();
}

// Enters a level, fights a moment, and looks at the bag and the skills.
void PlayAMoment(Driver& driver) {
    EnterLevel(driver);
    driver.SetKey(Key::Attack, true);
    driver.Wait(1);
    driver.SetKey(Key::Attack, false);
    driver.PressKey(Key::Menu);
    driver.TapWhenReady("Menu/Inven");
    driver.Tap("Menu/Skill");
    driver.Wait(0.5f);
}

std::string PreparedJson() {
    SavePreparedRecord(12);
    return DecryptSave(ReadFile(SavePath()).value()).value();
}

TEST(MutatedSaves, AreLoadedOrRefusedAndNeverTouched) {
    Driver driver;
    Vandal vandal(PreparedJson());
    const std::string whole = EncryptSave(vandal.json);
    const Log::Capture log;
    int loaded = 0, refused = 0;
    for (int i = 0; i < SavesToTry(600); ++i) {
        const std::string bytes =
            i % 3 == 0 ? vandal.DamageBytes(whole)
                       : EncryptSave(i % 3 == 1 ? vandal.DamageBytes(vandal.json) : vandal.DamageFigure());
        ASSERT_FALSE(ReplaceFile(SavePath(), bytes));
        MyInfo::Instance().currentCharInfo.reset();
        try {
            loaded += MyInfo::Instance().Load_CharacterInfo();
        } catch (const UnreadableSave&) {
            ++refused;
            ASSERT_EQ(ReadFile(SavePath()), bytes);
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(loaded + refused, SavesToTry(600));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST(MutatedSaves, ArePlayedOrRefusedWithANotice) {
    Driver driver;
    Vandal vandal(PreparedJson());
    int played = 0;
    for (int i = 0; i < SavesToTry(8); ++i) {
        ASSERT_FALSE(ReplaceFile(SavePath(), EncryptSave(vandal.DamageFigure())));
        SCOPED_TRACE(vandal.lastDamage);
        const Log::Capture log;
        if (!StartsPlay(driver)) continue;
        ++played;
        EXPECT_NO_THROW(PlayAMoment(driver));
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
    EXPECT_GT(played, 0) << "every save was set aside, so none was played";
}

// Figures that a file may hold though no play comes near them. Up to the largest that a record may hold they play,
// and beyond it the record is set aside; on neither way does a sum or a product outgrow its type, which the sanitizer
// build checks.
TEST(MutatedSaves, FiguresUpToTheLargestArePlayedAndBeyondItSetAside) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const std::vector<std::string_view> kDamage{"nAttackPower", "nWeaponDmgMin", "nWeaponDmgMax", "nArmorDefense"};
    Driver driver;
    SavePreparedRecord(12);
    struct Case {
        const char* what;
        std::function<void(_CharacterInfo&)> change;
        bool playable;
    };
    const Case cases[] = {
        {"the damage of all gear at the largest", WholeFigures(kLargestWholeFigure, kDamage), true},
        {"and the damage at the least", WholeFigures(-kLargestWholeFigure, kDamage), true},
        {"the relics at the end of an int",
         [](_CharacterInfo& record) {
             for (RelicBase& relic : record.RelicList) relic.nStack = relic.nHP = relic.nAttackPower = kMost;
         },
         true},
        {"every skill line at its highest level and its mana at the largest",
         [](_CharacterInfo& record) {
             for (SkillBase& skill : record.MySkillList) {
                 skill.nManaCost = kLargestWholeFigure;
                 for (subSkillstat& line : skill.subSkill) {
                     line.nCurStat = std::max(line.nMaxStat, 0);
                     line.nIncManaCost = kLargestWholeFigure;
                 }
             }
         },
         true},
        {"and its mana at the least", WholeFigures(-kLargestWholeFigure, {"nManaCost", "nIncManaCost"}), true},
        {"skill lines above their highest level", WholeFigures(kLargestWholeFigure, {"nCurStat"}), false},
        {"every whole figure one beyond the largest", WholeFigures(kLargestWholeFigure + 1), false},
        {"and at the end of an int", WholeFigures(kMost), false},
        {"a worn set piece of the largest level and power", WornArmour([](ItemBase& item) {
             item.Rarity = eRarity_Set;
             item.nItemLevel = item.nAttackPower = kLargestWholeFigure;
         }),
         true},
        {"a worn unique far below its highest level", WornArmour([](ItemBase& item) {
             item.Rarity = eRarity_Unique;
             item.nItemLevel = item.nAddDmg = kLargestWholeFigure;
             item.nMagicChanceRatio = -kLargestWholeFigure;
         }),
         true},
        {"every figure at its largest at once", EveryFigureAtItsLargest, true},
        {"a weapon of a kind that no table knows",
         [](_CharacterInfo& record) {
             for (const ItemPtr& item : record.MyItemList) item->weaponType = static_cast<eWeaponType>(kLeast);
         },
         false},
        {"the highest level", [](_CharacterInfo& record) { record.nLevel = kHighestLevel; }, true},
        {"a level beyond it", [](_CharacterInfo& record) { record.nLevel = kMost; }, false},
        {"experience and wallets at the end of an int",
         [](_CharacterInfo& record) { record.nXp = record.nMoney = record.nSP = record.nRuby = kMost; }, true},
    };
    for (const auto& [what, change, playable] : cases) {
        SCOPED_TRACE(what);
        MyInfo::Instance().currentCharInfo.reset();
        ASSERT_TRUE(MyInfo::Instance().Load_CharacterInfo());
        const std::string prepared = RecordToJson(Record());
        change(Record());
        ASSERT_TRUE(MyInfo::Instance().Save_currentCharInfo());
        const Log::Capture log;
        ASSERT_EQ(StartsPlay(driver), playable);
        if (playable) {
            EXPECT_NO_THROW(PlayAMoment(driver));
            // A kill's experience, also for the unique piece that grows with it.
            Gamemanager::Instance()->AddXP(1);
            driver.Wait(1);
        }
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        ASSERT_FALSE(ReplaceFile(SavePath(), EncryptSave(prepared)));
    }
}

TEST(Kills, DuringPlayAndSavingLeaveASaveThatLoads) {
    Driver driver;
    EnterLevel(driver);
    RandomSource dice;
    std::set<int> wallets;
    for (int i = 0; i < 200; ++i) {
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            for (;;) {  // until the parent kills it
                Record().nMoney += 1000 * i + 1;
                MyInfo::Instance().Save_currentCharInfo();
                driver.Step();
            }
        }
        // Wait until it is in its stride, however slow the machine, then strike at any moment.
        for (const auto before = ReadFile(SavePath()); ReadFile(SavePath()) == before;) usleep(500);
        usleep(dice.Range(0, 8000));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        const auto json = DecryptSave(ReadFile(SavePath()).value());
        ASSERT_TRUE(json) << "kill " << i;
        wallets.insert(RecordFromJson(*json).nMoney);
    }
    EXPECT_GT(wallets.size(), 100u);
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameRecordWithAndWithoutDrawing) {
    const auto play = [](uint64_t seed, bool drawn) {
        Driver driver({.seed = seed, .size = {640, 360}});
        Pilot pilot(driver, eWeaponType_DoubleHand);
        if (drawn) pilot.shotFolder = driver.Options().saveDir;
        EnterLevel(driver);
        pilot.PlayLevel();
        return RecordToJson(Record());
    };
    const std::string headless = play(5, false);
    EXPECT_EQ(play(5, true), headless);
    EXPECT_NE(play(6, false), headless);
}

}  // namespace
}  // namespace ember
