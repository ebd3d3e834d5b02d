/*
 * Lets a script drive the game by words: each command receives the rest of its line as one string,
 * splits it if need be and passes it to the driver. Commands that change input or post a message
 * end with a step, so the game has taken them in before the next command. Bad arguments throw a
 * DriverError that says what was expected. The listing commands only print.
 */
#include <fmt/format.h>

#include "dev/registry.h"
#include "game/record/my_info.h"
#include "game/record/record_json.h"
#include "game/text/localization_text.h"
#include "platform/core/number_format.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

// "Space down" gives "Space" and "down". Without a blank the whole text comes first and the second
// part is empty; further blanks stay in the second part.
std::pair<std::string, std::string> SplitAtBlank(const std::string& text) {
    const std::size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == text.npos ? "" : text.substr(blank + 1)};
}

void UseKey(Driver& driver, const std::string& rest) {
    const auto [name, way] = SplitAtBlank(rest);
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw DriverError(fmt::format("there is no key \"{}\"", name));
    // A bare name is a complete press; with "down" the key stays held until a later "up".
    if (way.empty()) return driver.PressKey(*key);
    if (way != "down" && way != "up") throw DriverError("a key goes \"down\" or \"up\"");
    driver.SetKey(*key, way == "down");
    driver.Step();
}

// The stick keeps its lean after the command, so a script has to send "0 0" to let it go.
void MoveStick(Driver& driver, const std::string& rest) {
    const auto [first, second] = SplitAtBlank(rest);
    const std::optional<float> x = ParseFloat(first), y = ParseFloat(second);
    if (!x || !y) throw DriverError("the stick takes two numbers");
    driver.SetStick({*x, *y});
    driver.Step();
}

void ScrollTo(Driver& driver, const std::string& path) {
    // Makes sure that the path is there first, since the result of the search below is
    // dereferenced.
    driver.Until(path, 0);
    driver.ScrollTo(*driver.FindVisible(path));
}

void PrintRecord(Driver&, const std::string&) {
    // Record() relies on this pointer, which is empty until a character has been chosen or made.
    if (!MyInfo::Instance().currentCharInfo) throw DriverError("no player record is held yet");
    fmt::print("{}\n", RecordToJson(Record()));
}

// "say KEY[+KEY...] [COLOUR SET]": the message log tells the texts of the keys, a blank between them, as the game's
// events do (a boost's end is its name and "Game_Disappear").
void Say(Driver& driver, const std::string& rest) {
    const auto [keys, colour] = SplitAtBlank(rest);
    std::vector<std::string> parts;
    // "A+B" has a length of 3: the starts are 0 and 2, and the next, 4, ends the loop. The <= lets
    // a last piece that is empty through to the lookup instead of dropping it.
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t plus = std::min(keys.find('+', start), keys.size());
        parts.push_back(keys.substr(start, plus - start));
        if (!LocalizationText::HasText(parts.back()))
            throw DriverError(fmt::format("there is no text \"{}\"", parts.back()));
        start = plus + 1;
    }
    // Hands over the keys and not the finished sentence, so the wording is looked up whenever the
    // message log calls the function.
    MessageLine::Instance()->AddMessage(
        [parts] {
            std::string said;
            for (const std::string& part : parts) said += (said.empty() ? "" : " ") + LocalizationText::GetText(part);
            return said;
        },
        colour == "1" ? 1 : 0);
    driver.Step();
}

// A tab parts path and label, so that a path or label with blanks in it can still be split.
void Print(const std::vector<ScreenItem>& items) {
    for (const ScreenItem& item : items) fmt::print("{}\t{}\n", item.path, item.label);
}

const Listed<ScriptCommand> kCommands[] = {
    Listed<ScriptCommand>{{"tap", [](Driver& driver, const std::string& path) { driver.Tap(path); }}},
    Listed<ScriptCommand>{{"press", [](Driver& driver, const std::string& path) { driver.TapWhenReady(path); }}},
    Listed<ScriptCommand>{{"until", [](Driver& driver, const std::string& path) { driver.Until(path); }}},
    Listed<ScriptCommand>{{"scroll", ScrollTo}},
    Listed<ScriptCommand>{{"key", UseKey}},
    Listed<ScriptCommand>{{"stick", MoveStick}},
    Listed<ScriptCommand>{{"type", [](Driver& driver, const std::string& text) { driver.Type(text); }}},
    Listed<ScriptCommand>{{"controls", [](Driver& driver, const std::string&) { Print(driver.Controls()); }}},
    Listed<ScriptCommand>{{"texts", [](Driver& driver, const std::string&) { Print(driver.Texts()); }}},
    Listed<ScriptCommand>{{"record", PrintRecord}},
    Listed<ScriptCommand>{{"say", Say}},
};

}  // namespace
}  // namespace ember
