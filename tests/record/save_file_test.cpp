/*
 * Checks the save file from the record to the bytes on disk and back. RecordTest supplies the
 * folder and info; the tests change Record(), save it, drop the record in memory and load the file
 * again. The openssl command line acts as an independent reader and writer of the format: Base64
 * around a 16-byte vector and AES-128-CBC ciphertext. The rest covers migration of old records,
 * figures too large to play with, and saving or loading when the file or its folder is in trouble.
 */
#include "game/record/save_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "game/record/record_json.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/storage/data_folder.h"
#include "support/record_test.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveFileTest : public RecordTest {
protected:
    // Drops the record in memory first, so that what the test sees next has come from the file.
    void Reload() {
        info.currentCharInfo.reset();
        ASSERT_TRUE(info.Load_CharacterInfo());
    }

    // Writes the JSON as an encrypted save and loads it, so a record with a few members goes
    // through the same loading as a player's file.
    void LoadJson(std::string_view json) {
        ASSERT_TRUE(info.Save_CharacterInfoString(EncryptSave(json)));
        Reload();
    }

    // Runs in the save folder, with the key in $key as hexadecimal.
    void Shell(std::string_view script) {
        // Two digits for each of the 16 key bytes give the 32 that openssl's -K takes. The steps
        // are joined with && so that a failing one makes the status non-zero.
        const std::string command =
            fmt::format("cd '{}' && key={:02x} && {}", folder.Path(),
                        fmt::join(std::vector<unsigned char>(kSaveKey, kSaveKey + 16), ""), script);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(SaveFileTest, OpensslReadsWhatTheGameWrites) {
    // Too large for a double, whose neighbouring values are 128 apart at this size: the final 1
    // would be lost if the number passed through one on the way out or in.
    Record().goldBoxTime = 638'000'000'000'000'001;
    info.Save_currentCharInfo();
    // The first 16 bytes after decoding are the vector, so the ciphertext starts at byte 17. The
    // -A stands for Base64 on a single line.
    Shell(
        "openssl base64 -d -A < Account.dle > raw && iv=$(head -c 16 raw | od -An -v -tx1 | tr -d ' \\n') && "
        "tail -c +17 raw | openssl enc -d -aes-128-cbc -K $key -iv $iv > plain");

    const std::string text = ReadFile(folder.Path() + "/plain").value();
    // The order of the members is part of the format: stat comes first and creditedOrders last,
    // without spaces or line breaks between.
    EXPECT_TRUE(text.starts_with(R"({"stat":{"strName":"","nAttackPower":0,)")) << text.substr(0, 60);
    EXPECT_TRUE(text.ends_with(R"("bAutoEat_UniqueItem":true,"bAutoEat_SetItem":true,"creditedOrders":[]})"));
    EXPECT_EQ(text.find_first_of(" \n"), text.npos);
    const Json json = Json::Parse(text, "plain");
    EXPECT_EQ(json["goldBoxTime"].AsInt64(), Record().goldBoxTime);
    EXPECT_EQ(json["MyItemList"][0].Size(), 51u);
    // The worn list and the maximum HP stay out of the file. UpdateStat works out fMaxHP again
    // from the gear.
    EXPECT_FALSE(json.Has("MyEquipedList") || json["stat"].Has("fMaxHP"));
}

TEST_F(SaveFileTest, AnOldRecordFromOpensslLoadsAndMigrates) {
    // Holds very few members, and one, "retired", that must not stop the loading.
    ASSERT_FALSE(ReplaceFile(
        folder.Path() + "/plain",
        R"({"nLevel":120,"nMaxFloor":120,"retired":[1],"RelicList":[{"etype":2,"nStack":4000,"nHP":8000}]})"));
    // The vector is sixteen characters "0", written in front of the ciphertext as they are and
    // given to openssl as the byte 30 in hexadecimal.
    Shell(
        "{ printf 0000000000000000; openssl enc -aes-128-cbc -K $key -iv 30303030303030303030303030303030 < plain; } | "
        "openssl base64 -A > Account.dle");
    Reload();

    // This and the next three values are not in the old file, so loading has to supply them.
    EXPECT_EQ(Record().nRandomBoostSec, 800);
    EXPECT_EQ(Record().nNumCanMerc, 3);
    EXPECT_EQ(Record().nSetArmorLevel, 5);
    EXPECT_TRUE(Record().bEnable_SetItem);
    EXPECT_EQ(Record().RelicList.size(), 7u);
    EXPECT_EQ(info.GetRelic(eItemRelicPropertyType_AttacPower)->nAttackPower, 120);
    EXPECT_FLOAT_EQ(info.GetRelic(eItemRelicPropertyType_XP)->fXP, 4.8f);
    // The file has 4000 of this relic with 8000 HP, 2 for each. Loading cuts the stack to 3000,
    // and the HP has to follow to 3000 * 2 = 6000.
    EXPECT_EQ(info.RelicStack(eItemRelicPropertyType_HP), 3000);
    EXPECT_EQ(info.GetRelic(eItemRelicPropertyType_HP)->nHP, 6000);

    // The relics granted do not simply grow with the floor: 600 gives one fewer than 504.
    for (const auto& [floor, stack] : {std::pair{504, 50}, {600, 49}}) {
        LoadJson(fmt::format(R"({{"nMaxFloor":{}}})", floor));
        EXPECT_EQ(info.RelicStack(eItemRelicPropertyType_SkillDmg), stack);
    }
}

// A figure far beyond any roll parses, but play would overflow on it, so the record goes aside.
TEST_F(SaveFileTest, ARecordWithAnAbsurdFigureIsNotPlayable) {
    ASSERT_TRUE(IsPlayable(Record()));
    const std::pair<const char*, std::function<void(_CharacterInfo&)>> cases[] = {
        {"skill line", [](_CharacterInfo& record) { record.MySkillList.at(3).subSkill.at(1).fIncDescNumber = 1e30f; }},
        {"skill base", [](_CharacterInfo& record) { record.MySkillList.at(0).subSkill.at(0).fInitDescNumber = -1e9f; }},
        {"item option", [](_CharacterInfo& record) { record.MyItemList.at(0)->fCritRatio = 1e30f; }},
        {"item damage",
         [](_CharacterInfo& record) { record.MyItemList.at(0)->nAttackPower = kLargestWholeFigure + 1; }},
        {"hero level", [](_CharacterInfo& record) { record.nLevel = kHighestLevel + 1; }},
        {"skill mana", [](_CharacterInfo& record) { record.MySkillList.at(2).subSkill.at(0).nIncManaCost = 1 << 30; }},
        {"skill line above its highest level",
         [](_CharacterInfo& record) {
             subSkillstat& line = record.MySkillList.at(0).subSkill.at(0);
             line.nCurStat = line.nMaxStat + 1;
         }},
        {"skill line below level 0",
         [](_CharacterInfo& record) { record.MySkillList.at(5).subSkill.at(1).nCurStat = -1; }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        _CharacterInfo record = Record();
        // Copying the record copies pointers to the items, so without a clone the damage would
        // reach the item in Record() as well. The last check of the test would notice.
        record.MyItemList.at(0) = record.MyItemList.at(0)->Clone();
        damage(record);
        EXPECT_FALSE(IsPlayable(record));
    }
    EXPECT_TRUE(IsPlayable(Record()));
}

// The bytes that this process has read from files, by every thread and whatever the files are. A sparse file's bytes
// count too, though no disk is read for them.
std::int64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    // The file is a list of names and numbers, read in pairs up to "rchar:". If it cannot be
    // opened or has no such name, the stream fails, the loop ends and -1 is returned.
    for (std::int64_t count = 0; io >> key >> count;)
        if (key == "rchar:") return count;
    return -1;
}

TEST_F(SaveFileTest, AHugeSaveIsRefusedUnreadAndKeptAtNoCost) {
    info.Save_currentCharInfo();
    // Sparse, so that the test takes no room.
    ASSERT_EQ(truncate(SavePath().c_str(), 600 << 20), 0);
    info.currentCharInfo.reset();
    // Counted in bytes, not in time: reading the first 21 MB takes a few milliseconds, and a busy machine can take
    // longer over refusing it unread.
    const std::int64_t before = BytesRead();
    ASSERT_GE(before, 0) << "the kernel keeps no count of the bytes read";
    // The size has to be checked before the contents are read, or the count below would rise by
    // megabytes.
    EXPECT_THAT([&] { info.Load_CharacterInfo(); },
                ThrowsMessage<UnreadableSave>(HasSubstr("more than the 21 MB of the largest save")));
    const auto copy = KeepDamagedCopy(SavePath());
    // The 64 KB leave room for small reads beside the save, such as the one that BytesRead itself
    // makes.
    EXPECT_LT(BytesRead() - before, 64 << 10) << "a save is refused by its size, and kept without copying its bytes";
    ASSERT_TRUE(copy);
    // The word struct is needed, because the function stat hides the type of the same name.
    struct stat kept {};
    ASSERT_EQ(stat(copy->c_str(), &kept), 0);
    EXPECT_EQ(kept.st_nlink, 2u) << "the copy is a second name for the same file";
    EXPECT_EQ(kept.st_size, 600 << 20);
}

// A reset refunds at the prices of the day, so a new hero's levels must cost before the first restart what they
// cost after it.
TEST_F(SaveFileTest, ANewHerosSkillPricesHoldAcrossLoadsAndAnOldRecordsDoubleOnce) {
    // Lists the price and the price step of each skill line in record order, so two lists can be
    // compared whole.
    const auto prices = [&] {
        std::vector<std::pair<int, int>> all;
        for (const SkillBase& skill : Record().MySkillList)
            for (const subSkillstat& line : skill.subSkill) all.emplace_back(line.nPrice, line.nIncPrice);
        return all;
    };
    EXPECT_EQ(info.GetSkill(skillType_Fury)->subSkill[1].nPrice, 200);
    EXPECT_EQ(info.GetSkill(skillType_Fury)->subSkill[1].nIncPrice, 40);
    const auto fresh = prices();
    info.Save_currentCharInfo();
    Reload();
    EXPECT_EQ(prices(), fresh);

    // A record of a release before the rise.
    for (SkillBase& skill : Record().MySkillList) {
        // The skill types from SkillType_Passive_Attack on keep their prices. Loading must leave
        // them alone too: the 300 checked below is not doubled.
        if (skill.skillType >= SkillType_Passive_Attack) continue;
        for (subSkillstat& line : skill.subSkill) {
            line.nPrice /= 2;
            line.nIncPrice /= 2;
        }
    }
    // A piece in the porter's bag and a running boost give the comparison of the whole record
    // below something to find in those lists.
    Record().MyPorterBagList.push_back(Make(1202, eRarity_Unique));
    Record().BoostList.push_back({Boost_Gem, 12.5f});
    info.Save_currentCharInfo();
    Reload();
    EXPECT_EQ(info.GetSkill(skillType_Meteo)->subSkill[0].nPrice, 1000);
    EXPECT_EQ(info.GetSkill(SkillType_Passive_Attack)->subSkill[0].nPrice, 300);

    const std::string json = RecordToJson(Record());
    const std::string firstFile = ReadFile(SavePath()).value();
    info.Save_currentCharInfo();
    Reload();
    // The prices were raised by the first load. A second rise, or anything lost in saving, would
    // make the two texts differ.
    EXPECT_EQ(RecordToJson(Record()), json);
    // 20 characters of Base64 are 15 bytes, which lie within the 16-byte vector, so the comparison
    // does not touch the ciphertext.
    EXPECT_NE(ReadFile(SavePath()).value().substr(0, 20), firstFile.substr(0, 20)) << "the vector must be fresh";
}

TEST_F(SaveFileTest, AWriteCutShortKeepsTheLastSaveAndIsReportedOnce) {
    int reports = 0;
    info.onSaveFailed = [&] { ++reports; };
    Record().nMoney = 1;
    ASSERT_TRUE(info.Save_currentCharInfo());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit tight{.rlim_cur = 2000, .rlim_max = usual.rlim_max};
    // By default a write past the limit ends the process with this signal. When it is ignored the
    // write fails with an error, which is what the save has to cope with.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Record().nMoney = 2;
    const bool first = info.Save_currentCharInfo();
    const bool second = info.Save_currentCharInfo();
    // The limit and the handler are put back before anything is checked, so that a failing check
    // can still write its message to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(first || second);
    // Two saves in a row failed, but the player is told once.
    EXPECT_EQ(reports, 1);
    Reload();
    EXPECT_EQ(Record().nMoney, 1);
}

TEST_F(SaveFileTest, AFolderRemovedInPlayIsMadeAgainWithTheHeroInIt) {
    int reports = 0;
    info.onSaveFailed = [&] { ++reports; };
    std::filesystem::remove_all(folder.Path());
    Record().nMoney = 7;

    EXPECT_TRUE(info.Save_currentCharInfo());
    EXPECT_EQ(reports, 0);
    // The lock has to hold for the folder that was made again, so a second lock on the same path
    // must throw.
    EXPECT_THROW(DataFolderLock{folder.Path()}, std::runtime_error) << "another copy may not start on it";
    Reload();
    EXPECT_EQ(Record().nMoney, 7);
}

}  // namespace
}  // namespace ember
