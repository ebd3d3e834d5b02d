/*
 * Runs the pilot from the command line and reports each attempt as a line of JSON. RunPilot sets
 * up the driver, the pilot and the optional logs, enters the game, then plays level after level: a
 * cleared one leads on to the next, a failed one uses up a replay. With --waves it hands over to
 * PlayWaves instead, which allows no retries. The exit code is 0 only when the levels or waves
 * asked for were all cleared.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "dev/census.h"
#include "dev/driver.h"
#include "dev/listen.h"
#include "dev/memory_use.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/played_record.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "items/inventory.h"

namespace ember {
namespace {

Habits HabitsNamed(std::string_view name) {
    if (name == "stubborn") return Habits::Stubborn;
    if (name == "careful") return Habits::Careful;
    if (name == "beginner") return Habits::Beginner;
    if (name == "idle") return Habits::Idle;
    if (name != "sensible") throw DriverError("--habits must be sensible, stubborn, careful, beginner or idle");
    return Habits::Sensible;
}

// The mean item level of the worn gear, and its mean rarity (1 normal to 5 set), which the prepared records follow.
std::pair<int, float> WornGear() {
    int level = 0, rarity = 0, worn = 0;
    for (const ItemPtr& item : Record().MyItemList) {
        // Relies on the enum keeping the kinds of gear together, from weapon to ring; other items
        // are left out of both means.
        if (!item->bEquip || item->ItemType < eItemType_Weapon || item->ItemType > eItemType_Ring) continue;
        level += item->nItemLevel;
        rarity += static_cast<int>(item->Rarity);
        ++worn;
    }
    // Without this, a hero who wears nothing would divide by zero below.
    if (worn == 0) return {0, 0};
    // The level is rounded down and the rarity is not: pieces of levels 10 and 13 with rarities 1
    // and 2 give 11 and 1.5.
    return {level / worn, static_cast<float>(rarity) / static_cast<float>(worn)};
}

// The levels before which the held record is written down for the played records' table.
bool IsHeldLevel(int level) {
    return level == 3 || level == 5 || level % 10 == 0;
}

// One line the first time that a held level begins: what the hero brings to it.
class HoldingsLog {
public:
    explicit HoldingsLog(const std::string& path) {
        if (path.empty()) return;
        // Appends, so that several runs can add to one file. Without a path the file stays closed,
        // and Note then does nothing.
        file.open(path, std::ios::app);
        if (!file) throw DriverError("cannot write " + path);
    }

    void Note(int level, std::string_view heroClass) {
        // The insertion comes last, so only a level that is about to be written counts as written.
        // A replay of level 5 finds it in the set and adds no second line.
        if (!file.is_open() || !IsHeldLevel(level) || !written.insert(level).second) return;
        // The record goes in without quotes because it is JSON itself. The line is flushed at
        // once, so it is kept even if the run breaks off later.
        file << fmt::format(R"({{"level":{},"class":"{}","heroLevel":{},"record":{}}})", level, heroClass,
                            Record().nLevel, HeldRecordJson())
             << std::endl;
    }

private:
    std::ofstream file;
    std::set<int> written;
};

// Builds one JSON object from several pieces: the first opens the brace, those between end in a
// comma, and the last closes it. The hero's values are read now, so they show what he holds after
// the attempt, not before it.
void Print(const Attempt& attempt) {
    const _CharacterInfo& record = Record();
    const std::string_view heroClass = ClassName(record.WeaponType);
    fmt::print(R"({{"level":{},"kind":"{}","cleared":{},"seconds":{},"kills":{},"deaths":{},)", attempt.level,
               attempt.arena ? "arena" : "floor", attempt.cleared, attempt.seconds, attempt.kills, attempt.deaths);
    fmt::print(R"("heroLevel":{},"class":"{}","rssMb":{},)", record.nLevel, heroClass, ResidentMegabytes());
    fmt::print(
        R"("dps":{},"maxHp":{},"defence":{},"potions":{},"drunk":{},"gold":{},"sp":{},"power":{},"lowestHp":{},"party":{},)",
        Inventory::Instance()->WeaponDPS().ToInt64(), ToInt(record.stat.fMaxHP), record.stat.nPhixDefence,
        attempt.potionsLeft, attempt.potionsDrunk, record.nMoney, record.nSP, record.stat.nAttackPower,
        attempt.lowestHpPercent, std::ranges::count_if(record.MyMercenaryList, &ItemBase::InDungeonParty));
    const auto [gearLevel, gearRarity] = WornGear();
    fmt::print(R"("gearLevel":{},"gearRarity":{:.1f},"hurt":{},"regained":{},)", gearLevel, gearRarity,
               ToInt(attempt.hurtPercent), ToInt(attempt.regainedPercent));
    // In an arena these keep their defaults, 0 for the counts and -1 for the times, as the pilot
    // notes steps on floors only.
    fmt::print(R"("placed":{},"steps":{},"at80":{},"at90":{},"atKeeper":{}}})", attempt.placed, attempt.steps,
               attempt.secondsAt80, attempt.secondsAt90, attempt.secondsAtKeeper);
    fmt::print("\n");
    // A reader at the other end of a pipe gets each attempt as it ends, not when the buffer fills.
    std::fflush(stdout);
}

// From the floor that has begun, into the wave run at the best wave the record holds, for that many waves in a row.
int PlayWaves(Driver& driver, Pilot& pilot, int waves) {
    driver.TapWhenReady("ModeButtons/Wave", 5);
    driver.TapWhenReady("Go");
    pilot.Enter();
    for (int wave = 0; wave < waves; ++wave) {
        const Attempt attempt = pilot.PlayLevel();
        Print(attempt);
        if (!attempt.cleared) return 1;
        // Also done after the last wave, so a full run ends with the following wave entered.
        pilot.GoOn();
    }
    return 0;
}

int RunPilot(const Arguments& arguments) {
    const eWeaponType heroClass = ClassNamed(arguments.Text("--class"));
    Driver driver(arguments.options);
    if (const int from = arguments.Int("--from"); from > 0) SavePlayedRecord(from, heroClass);
    Pilot pilot(driver, heroClass, HabitsNamed(arguments.Text("--habits")));
    pilot.shotFolder = arguments.Text("--shots");
    pilot.drawEvery = arguments.Int("--draw-every");
    if (!pilot.shotFolder.empty()) std::filesystem::create_directories(pilot.shotFolder);
    Census census(driver, arguments.Text("--census"), arguments.Float("--census-every"));
    // The pilot keeps only this pointer, so the census has to live as long as levels are being
    // played.
    pilot.census = &census;

    HoldingsLog holdings(arguments.Text("--holdings"));
    const std::string& listen = arguments.Text("--listen");
    if (!listen.empty()) StartListening(listen);
    pilot.Enter();
    if (const int waves = arguments.Int("--waves"); waves > 0) return PlayWaves(driver, pilot, waves);
    // Read after Enter, when the first level is known. Starting on level 7 with --levels 3, the
    // last is 9, and the loop ends once level 10 has begun.
    const int last = CurrentLevel() + arguments.Int("--levels") - 1;
    int replays = arguments.Int("--replays");
    // No level is 0, so the first failure never counts as a repeated one.
    int lastFailed = 0;
    while (CurrentLevel() <= last) {
        holdings.Note(CurrentLevel(), arguments.Text("--class"));
        const Attempt attempt = pilot.PlayLevel();
        Print(attempt);
        if (attempt.cleared) {
            pilot.GoOn();
            continue;
        }
        // Tested before it is lowered: with 3 replays the fourth failure ends the run, with 0 the
        // first does.
        if (replays-- == 0) break;
        // A level that has failed twice needs better gear, which the one before it drops.
        const bool again = std::exchange(lastFailed, attempt.level) == attempt.level;
        // Failing level 12 once replays 12, and failing it again goes back to 11. Clearing 11
        // leaves lastFailed at 12, so another failure there goes straight back to 11. Level 1 has
        // none before it and is simply repeated.
        pilot.GoTo(again ? std::max(attempt.level - 1, 1) : attempt.level);
    }
    if (!listen.empty()) StopListening();
    // Clearing the last level has already entered the one after it, while running out of replays
    // leaves the hero at or below the last.
    return CurrentLevel() > last ? 0 : 1;
}

// RunPilot looks the options up by these names, and each default has the type it is read as: 3 as
// an Int, 10.0 as a Float.
const Listed<Verb> kPilot{
    {"pilot",
     "Play levels with the stick and taps, and print one JSON line for each attempt",
     {{"--class", "paladin, gunner or magician", "paladin"},
      {"--levels", "How many levels to clear", 1},
      {"--from", "Start on what unbroken play held before this level", 0},
      {"--replays", "How often it may retry a level or go back for gear", 3},
      {"--habits",
       "sensible, stubborn (never changes gear), careful (only attacks, drinks, buys potions and wears better drops), "
       "beginner (only attacks) or idle "
       "(stands among the monsters)",
       "sensible"},
      {"--holdings", "A file to add what the hero holds to, before levels 3, 5 and every tenth", ""},
      {"--shots", "A folder for pictures of the play", ""},
      {"--listen", "Keeps what was heard in FILE.wav, and when each voice started or stopped in FILE.txt", ""},
      {"--draw-every", "Draws one frame of play in this many, to measure memory with drawing; 0: only shots", 0},
      {"--waves", "Plays this many waves of a wave run, from the best wave, instead of levels", 0},
      {"--census", "Adds a JSON line of memory, frame times and live objects to FILE every so often", ""},
      {"--census-every", "Seconds of play between two lines of the census", 10.0}},
     RunPilot}};

}  // namespace
}  // namespace ember
