/*
 * Audits the wiring of the scenes and templates, and separately the text tables in all languages.
 * The first check follows the game's way in, from what is loaded at the start through character
 * selection to a level, because objects can be inspected only once their scene is there. The
 * second needs no running game and reads the text files alone. Faults are logged and the checks go
 * on, so one run can tell of many.
 */
#include <set>

#include "dev/interface_audit.h"
#include "dev/pilot/enter.h"
#include "dev/registry.h"
#include "game/text/languages.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text/font_library.h"

namespace ember {
namespace {

void ReportWiring(Entity& root) {
    for (const std::string& fault : WiringFaults(root)) Log::Error("{}", fault);
}

void CheckInterface(Driver& driver) {
    ReportWiring(Scenes::Everything());
    driver.WaitUntil([] { return Scenes::MainName() == "CharacterSelect"; });
    driver.Wait(1);
    ReportWiring(Scenes::Everything());
    EnterLevel(driver);
    ReportWiring(Scenes::Everything());
    for (const std::string& path : TemplatePaths()) {
        // Inactive, so that the copy is inspected without coming to life in the level just
        // entered.
        Entity& instance = InstantiateInactive(LoadTemplate(path));
        // A template's controls may be bound by whoever instantiates it.
        for (const std::string& fault : WiringFaults(instance)) {
            if (!fault.ends_with("bound to nothing")) Log::Error("{}", fault);
        }
        instance.DestroyNow();
    }
}

// Searches without the closing brace, so "{0}" and "{0:N0}" both count as "{0". Being a set, it
// ignores order and repetition: "{1} of {0}" matches "{0} of {1}".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (const char* placeholder : {"{0", "{1", "{2", "{3"}) {
        if (text.find(placeholder) != text.npos) found.insert(placeholder);
    }
    return found;
}

// Reports at most one fault for a language, as an empty text would fail the later tests too.
void CheckTextRow(const std::string& key, const Json& row) {
    for (const GameLanguage& language : kLanguages) {
        const std::string text = row.Get(language.code, "");
        if (text.empty()) {
            Log::Error("{} has no text in {}", key, language.code);
        } else if (Placeholders(text) != Placeholders(row.Get("EN", ""))) {
            Log::Error("{} has other placeholders in {} than in EN", key, language.code);
        } else if (const std::string missing = ui::MissingGlyphs(text, language.code); !missing.empty()) {
            Log::Error("{} needs glyphs in {} that no font has: {}", key, language.code, missing);
        }
    }
}

void CheckTexts(Driver&) {
    std::set<std::string> keys;
    for (const std::string& area : ListAssets("text")) {
        for (const auto& [key, row] : LoadAsset("text/" + area + ".json").Members()) {
            // The keys of all areas share one set, so a key must be unique across the files and
            // not just within its own.
            if (!keys.insert(key).second) Log::Error("{} in text/{}.json is in another file too", key, area);
            CheckTextRow(key, row);
        }
    }
}

const Listed<Check> kInterfaceCheck{{"interface", CheckInterface}};
const Listed<Check> kTextCheck{{"texts", CheckTexts}};

}  // namespace
}  // namespace ember
