/*
 * Checks the storage layer from the bottom up: encryption and Base64, JSON parsing and merging,
 * raw file access, then the preferences, the data folder's lock and the settings built on these.
 * Tests that touch the disk plant a file in a temporary folder, let the code under test read it,
 * and compare both the result and what is left on disk. The preferences are reached through a
 * World opened on that folder, so closing one World and opening another stands for quitting and
 * starting the game again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/storage/cipher.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/world_test.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

#if defined(__SANITIZE_ADDRESS__)
// Picks the time limit of the large JSON test, since instrumented code runs several times slower.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(CipherTest, AgreesWithTheOpensslCommand) {
    const std::string key = "0123456789abcdef", vector = "fedcba9876543210", plain = "Embers glow in the deep.";
    const std::string fromOpenssl = "q1wu+7N14JBFuTkYuO+0TDJplJoFLJdtPjGpgvFhDoU=";
    EXPECT_EQ(EncodeBase64(EncryptAes(plain, key, vector)), fromOpenssl);
    // The line ending must be skipped by the decoder, as command output and text files end in one.
    const std::string encrypted = DecodeBase64(fromOpenssl + "\r\n").value();
    EXPECT_EQ(DecryptAes(encrypted, key, vector), plain);
    // This key is 16 bytes like the right one, so its length alone cannot be what gets it refused.
    EXPECT_FALSE(DecryptAes(encrypted, "another key here", vector));
    // Dropping a byte leaves 31, which is not a whole number of AES's 16-byte blocks.
    EXPECT_FALSE(DecryptAes(encrypted.substr(1), key, vector));
    // In turn: a group of three characters, padding before a letter, too much padding, and a
    // character outside the alphabet.
    for (const char* text : {"QUJ", "QU=D", "Q===", "QUJ*"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(JsonTest, ErrorsNameTheFileAndTheKey) {
    const Json json = Json::Parse(R"({"orcs": [{"speed": "fast", "sped": 1}]} // A comment.)", "orcs.json");
    const auto fails = [](const char* text) { return ThrowsMessage<DataError>(HasSubstr(text)); };
    // The default covers only an absent key; a value of the wrong type still throws.
    EXPECT_THAT([&] { json["orcs"][0].Get("speed", 1.0f); }, fails("orcs.json: orcs[0].speed: expected a number"));
    // Indexing past the array's end does not throw by itself, or the message could not go on to
    // name hp.
    EXPECT_THAT([&] { json["orcs"][1]["hp"].AsInt(); }, fails("orcs.json: orcs[1].hp: missing"));
    EXPECT_THAT([&] { json["orcs"][0].AllowKeys({"speed"}); }, fails("orcs[0].sped: unknown key"));
    EXPECT_THAT([] { LoadAsset("nothing.json"); }, fails("assets/nothing.json"));
    // Nesting this deep must give no value rather than exhaust the stack of a recursive parser.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

// This thread's processor time, which a machine busy with other work stretches far less than the clock's.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST(JsonTest, ReadsAsTheStandardSaysWhateverTheSizeOfAnObject) {
    // Of two members with one name the last value wins, but it keeps the first one's place: a is 3
    // and still leads.
    const Json json = Json::Parse(R"({"a": 1, "b": [true], "a": 3, "c": {"d": 4}} // last)", "small");
    EXPECT_EQ(json.Dump(), R"({"a":3,"b":[true],"c":{"d":4}})");
    // A null in the overlay removes the member, objects merge member by member, and anything else
    // replaces what was there.
    const Json overlay = Json::Parse(R"({"b": null, "c": {"e": 5}, "f": "new"})", "overlay");
    EXPECT_EQ(Json::Merge(json, overlay).Dump(), R"({"a":3,"c":{"d":4,"e":5},"f":"new"})");

    std::string text = "{";
    int members = 0;
    while (text.size() < (4 << 20)) fmt::format_to(std::back_inserter(text), "\"member{0}\":{0},", members++);
    // Overwrites the comma after the last member, which would otherwise be a syntax error.
    text.back() = '}';
    const double started = ProcessorSeconds();
    const Json large = Json::Parse(text, "large");
    for (int i = 0; i < members; ++i) ASSERT_EQ(large[fmt::format("member{}", i)].AsInt(), i);
    EXPECT_EQ(Json::Merge(large, large)["member7"].AsInt(), 7);
    // A document of four megabytes once took a minute: every member was compared with all before it. It takes a
    // fraction of a second now.
    EXPECT_LT(ProcessorSeconds() - started, kSanitized ? 30 : 10);

    // Padding with spaces keeps the text valid JSON, so only its size can be the reason for
    // refusal. One byte over 16 MB is reported rounded up, as 17.
    text.resize(kLargestJsonText + 1, ' ');
    EXPECT_THAT([&] { Json::Parse(text, "huge.json"); },
                ThrowsMessage<DataError>(HasSubstr("huge.json: 17 MB, more than the 16 MB")));
}

// Hostile names in a folder that the game writes: a pipe where a file should be, and a link where the game once put
// its temporary file.
TEST(FilesTest, APipeIsNotWaitedOnAndAPlantedLinkIsNotFollowed) {
    const TemporaryFolder folder;
    const std::string pipe = folder.Path() + "/Account.dle", victim = folder.Path() + "/victim";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // The read runs in a child process because a blocked one could not be interrupted here; the
    // parent can kill the child and go on.
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    // Leaves at once, without running the test program's exit handlers a second time in the child.
    if (reader == 0) _exit(ReadFile(pipe) ? 1 : 0);
    int status = 0;
    for (int waited = 0; waitpid(reader, &status, WNOHANG) == 0; ++waited) {
        // 500 waits of 10 ms give the child about five seconds.
        if (waited == 500) {
            kill(reader, SIGKILL);
            waitpid(reader, &status, 0);
            FAIL() << "reading a pipe waits for a writer";
        }
        usleep(10'000);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a pipe reads as a file";
    std::string bytes;
    EXPECT_EQ(ReadFile(folder.Path(), 100, bytes), std::errc::invalid_argument);
    const auto copy = KeepDamagedCopy(pipe);
    ASSERT_TRUE(copy);
    // Asking again returns the copy already made, so repeated failures do not fill the folder.
    EXPECT_EQ(KeepDamagedCopy(pipe), copy);

    // ReplaceFile returns an error, so false means that it succeeded.
    ASSERT_FALSE(ReplaceFile(victim, "precious"));
    ASSERT_EQ(symlink(victim.c_str(), (pipe + ".tmp").c_str()), 0);
    ASSERT_FALSE(ReplaceFile(pipe, "new save"));
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(pipe), "new save");
    // A leftover temporary link would make this four.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3) << "the save, its pipe and the victim";

    // The limit is inclusive: the save is 8 bytes, so 7 refuses it and 8 lets it through.
    EXPECT_EQ(ReadFile(pipe, 7, bytes), std::errc::file_too_large);
    EXPECT_FALSE(ReadFile(pipe, 8, bytes));
    EXPECT_EQ(bytes, "new save");
}

TEST(PreferencesTest, LastFromRunToRunAndADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
    ASSERT_FALSE(ReplaceFile(path, "{\"1\": [broken"));
    const Log::Capture log;
    {
        // The inner scope closes this World before the next opens, so the values below can only
        // come from the disk.
        const World world({.dataFolder = folder.Path()});
        EXPECT_FALSE(Preferences::Has("1"));
        Preferences::SetString("1", "Pass \"ü\"");
        Preferences::SetInt("plays", 3);
    }
    const World world({.dataFolder = folder.Path()});
    EXPECT_EQ(Preferences::GetString("1"), "Pass \"ü\"");
    EXPECT_EQ(Preferences::GetInt("plays"), 3);
    // A string asked for as a number gives the default.
    EXPECT_EQ(Preferences::GetInt("1", -1), -1);
    // The second run found a good file and must leave the first run's copy alone.
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"1\": [broken");
    EXPECT_TRUE(log.errors.empty());
}

// Cut short at every length, as a full disk or a power cut may leave it: each member that lies whole before the cut is
// kept as it was, and each that the cut runs through is named among the unreadable, by what is left of its name.
TEST(PreferencesTest, ACutFileKeepsEveryWholeMemberAndNamesTheOneItCuts) {
    struct Member {
        std::string key, json;
        // With plays first, its start is 1 and its end 12, the offset of the comma after 12.
        size_t start = 0, end = 0;  // of the key's opening quote; past the value
    };
    // The awkward values hold escaped quotes, brackets inside strings, and inner keys that repeat
    // outer ones: the nested plays of 9 must not replace the outer 12.
    std::vector<Member> members = {
        {"plays", "12"},
        {"quote", R"("say \"hi\" {[ \\")"},
        {"nested", R"({"owed_products": "jf03/nested ", "deeper": [1, {"plays": 9}]})"},
        {"owed_products", R"("jf02/DoCharge_Result_Callback_7 ")"},
        {"owed_item kept-1", R"("QUJDRA==")"},
        {"last", "-3"},
    };
    std::string text = "{";
    for (Member& member : members) {
        if (text.size() > 1) text += ", ";
        member.start = text.size();
        text += fmt::format(R"("{}": {})", member.key, member.json);
        member.end = text.size();
    }
    text += "}";

    // Cut 0 is an empty file, which is set aside too. The full text is not tried, so the last
    // member is never whole.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        SCOPED_TRACE(text.substr(0, cut));
        const TemporaryFolder folder;
        const std::string path = folder.Path() + "/preferences.json";
        ASSERT_FALSE(ReplaceFile(path, text.substr(0, cut)));
        const Log::Capture log;
        const World world({.dataFolder = folder.Path()});
        const std::vector<std::string>& lost = Preferences::Unreadable();
        for (const Member& member : members) {
            // The character after the value must survive as well: a file ending in 12 may have
            // held 123. The nested object is not a kind of value that preferences hold, so it
            // counts as unreadable even when complete.
            const bool whole = cut > member.end && member.key != "nested";
            EXPECT_EQ(Preferences::Has(member.key), whole) << member.key;
            if (whole) {
                const Json value = Json::Parse(member.json, "member");
                if (value.IsString())
                    EXPECT_EQ(Preferences::GetString(member.key), value.AsString());
                else
                    EXPECT_EQ(Preferences::GetInt(member.key), value.AsInt());
            } else if (cut > member.start + 1) {
                // The letters left after the opening quote: with plays starting at 1, cut 5 leaves
                // 5 - 1 - 1 = 3, "pla". The full name is accepted as well.
                const std::string left = member.key.substr(0, cut - member.start - 1);
                EXPECT_TRUE(std::ranges::count(lost, left) + std::ranges::count(lost, member.key) > 0)
                    << member.key << " is not named among the unreadable";
            }
        }
        EXPECT_EQ(ReadFile(path + ".damaged"), text.substr(0, cut));
        EXPECT_TRUE(log.errors.empty());
    }
}

TEST(DataFolderTest, IsRefusedWhenTakenOrUnwritable) {
    const TemporaryFolder folder;
    // Neither folder exists yet, so taking the lock has to create both.
    const std::string data = folder.Path() + "/new/data";
    {
        const DataFolderLock first(data);
        // The second lock is tried from the same process, so it must be refused there too, not
        // only between two running games.
        EXPECT_THAT([&] { DataFolderLock{data}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // Leaving the scope released the first lock, and the folder can be taken again.
    EXPECT_NO_THROW(DataFolderLock{data});
    EXPECT_THAT([&] { DataFolderLock{data + "/lock/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

using SettingsTest = WorldTest;

TEST_F(SettingsTest, ThePlayersFileIsCheckedAndLaidOverTheShippedOne) {
    ASSERT_FALSE(ReplaceFile(DataPath("settings.json"), R"({"store": {"page": 3}})"));
    EXPECT_THAT(Settings, ThrowsMessage<DataError>(HasSubstr("settings.json: store.page")));
    ASSERT_FALSE(ReplaceFile(DataPath("settings.json"), R"({"store": {"page": "here"}})"));
    EXPECT_EQ(Settings()["store"]["page"].AsString(), "here");
    // The player's file gives only page, so appVersion shows that the shipped store members remain
    // beneath it.
    EXPECT_TRUE(Settings()["store"].Has("appVersion"));
}

TEST_F(SettingsTest, ANumberOutOfRangeIsRefusedWhenTheFileIsRead) {
    // 1e300 fits a double but not a float, 3.5e38 lies just above the largest float of about
    // 3.4e38, and -0.5 would pass if it were cut to a whole number before the check.
    for (const char* number : {"1e300", "-1", "-0.5", "3.5e38"}) {
        ASSERT_FALSE(
            ReplaceFile(DataPath("settings.json"), fmt::format(R"({{"store": {{"storeVersion": {}}}}})", number)));
        EXPECT_THAT(Settings, ThrowsMessage<DataError>(HasSubstr("settings.json: store.storeVersion"))) << number;
    }
    // A large number within a float's range is still accepted.
    ASSERT_FALSE(ReplaceFile(DataPath("settings.json"), R"({"store": {"storeVersion": 2, "appVersion": 1e30}})"));
    EXPECT_EQ(Settings()["store"]["storeVersion"].AsFloat(), 2);
}

}  // namespace
}  // namespace ember
