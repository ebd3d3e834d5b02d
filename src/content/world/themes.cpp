/*
 * Builds a theme from JSON by handing ReadTheme a vocabulary of three callbacks: one loads props,
 * the others turn rule names into rule objects. Each rule kind has a constant table from name to
 * factory, and a factory makes its rule with defaults before a Configure overload reads the
 * settings. The prop callback also applies the swaps and notes which were used, so LoadTheme can
 * reject unused ones once reading is over.
 */
#include "content/world/themes.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/world/props.h"
#include "game/layout/selection_rules.h"
#include "game/layout/transform_rules.h"
#include "platform/core/assets.h"

namespace ember {
namespace {

// The fallback for rules without settings; an exact non-template overload below wins over it. A
// new overload must stand above Make, or the lookup there misses it and silently picks this empty
// one.
template <class Rule>
void Configure(Rule&, const Json&) {}

// The rule's current value serves as the fallback, so the defaults stay in the rule classes.
void Configure(BrokenTilesTransformRule& rule, const Json& settings) {
    rule.maxAngle = settings.Get("maxAngle", rule.maxAngle);
}

void Configure(CliffTileRandomTransformer& rule, const Json& settings) {
    rule.tileWidth = settings.Get("tileWidth", rule.tileWidth);
}

void Configure(ZFightingFixTransformRule& rule, const Json& settings) {
    rule.movementDistance = settings.Get("movementDistance", rule.movementDistance);
}

template <class Base>
using RuleMakers = std::map<std::string_view, std::shared_ptr<const Base> (*)(const Json&)>;

// Base follows from the rule's own ancestry, so a transform rule listed among the selection rules
// fails to compile.
template <class Rule,
          class Base = std::conditional_t<std::is_base_of_v<SelectionRule, Rule>, SelectionRule, TransformRule>>
std::shared_ptr<const Base> Make(const Json& settings) {
    auto rule = std::make_shared<Rule>();
    // A rule given as a bare name arrives here as a string and keeps its defaults.
    if (settings.IsObject()) Configure(*rule, settings);
    return rule;
}

// Keys must match the theme files letter for letter: the Reverce and Reverse spellings are two
// entries that make two different classes.
const RuleMakers<SelectionRule> kSelectionRules{
    {"FacingRule", Make<FacingRule>},
    {"AlternateSelectionRule", Make<AlternateSelectionRule>},
    {"FarCornerClearRule", Make<FarCornerClearRule>},
    {"RoomSelectionRule", Make<RoomSelectionRule>},
    {"NonDoorTileSelectionRule", Make<NonDoorTileSelectionRule>},
    {"NonStairTileSelectorRule", Make<NonStairTileSelectorRule>},
    {"NonViewBlockingSelectionRule2", Make<NonViewBlockingSelectionRule2>},
    {"NonViewBlockingSelectionRule_ARPG", Make<NonViewBlockingSelectionRule_ARPG>},
    {"ReverceNonViewBlockingSelectionRule", Make<ReverceNonViewBlockingSelectionRule>},
    {"ReverseNonViewBlockingSelectionRule", Make<ReverseNonViewBlockingSelectionRule>},
};

const RuleMakers<TransformRule> kTransformRules{
    {"DoorLookatTransformRule", Make<DoorLookatTransformRule>},
    {"BrokenTilesTransformRule", Make<BrokenTilesTransformRule>},
    {"ClampToGroundTransformRule", Make<ClampToGroundTransformRule>},
    {"CliffTileRandomTransformer", Make<CliffTileRandomTransformer>},
    {"RandRotZTransformRule", Make<RandRotZTransformRule>},
    {"RandomRotZTransformRule", Make<RandomRotZTransformRule>},
    {"RandomRotY90TransformRule", Make<RandomRotY90TransformRule>},
    {"RandomRotYTransformRule", Make<RandomRotYTransformRule>},
    {"RandomCliffTransformRule", Make<RandomCliffTransformRule>},
    {"ZFightingFixTransformRule", Make<ZFightingFixTransformRule>},
};

template <class Base>
std::shared_ptr<const Base> MakeRule(const RuleMakers<Base>& makers, const Json& rule) {
    // Settings sit beside the name, as in {"rule": "CliffTileRandomTransformer", "tileWidth": 4},
    // so the whole object goes on to the factory.
    const Json name = rule.IsObject() ? rule["rule"] : rule;
    const auto found = makers.find(name.AsString());
    if (found == makers.end()) name.Fail("is no rule of this kind");
    return found->second(rule);
}

}  // namespace

ThemePtr LoadTheme(const Json& source, const LevelLookPtr& look) {
    if (source.IsObject()) source.AllowKeys({"theme", "swap"});
    const Json named = source.IsObject() ? source["theme"] : source;
    const Json swaps = source.IsObject() ? source["swap"] : Json();
    if (swaps.Exists() && !swaps.IsObject()) swaps.Fail("is not an object of props to put in others' place");
    std::set<std::string> swapped;
    // The prop callback holds references to this call's locals, so the vocabulary must not outlive
    // the call.
    const ThemeVocabulary vocabulary{
        .prop =
            [&](const Json& name) {
                // Replacements are not looked up again, so {"a": "b", "b": "a"} exchanges two
                // props instead of going round in circles.
                const Json instead = swaps.Exists() && name.IsString() ? swaps[name.AsString()] : Json();
                if (!instead.Exists()) return LoadProp(name, look);
                swapped.insert(name.AsString());
                return LoadProp(instead, look);
            },
        .selectionRule = [](const Json& rule) { return MakeRule(kSelectionRules, rule); },
        .transformRule = [](const Json& rule) { return MakeRule(kTransformRules, rule); },
    };
    // This must finish before the check below, because reading the theme is what fills `swapped`.
    ThemePtr theme =
        ReadTheme(named.IsString() ? LoadAsset("dungeons/themes/" + named.AsString() + ".json") : named, vocabulary);
    // A swap of a prop that the theme never puts is a slip of the pen, or the theme has changed under it.
    for (const auto& [name, instead] : swaps.Members()) {
        if (!swapped.contains(name)) instead.Fail("replaces " + name + ", which that theme never puts");
    }
    return theme;
}

std::vector<ThemePtr> LoadThemes(const Json& sources, const LevelLookPtr& look) {
    std::vector<ThemePtr> themes;
    for (const Json& source : sources.Items()) themes.push_back(LoadTheme(source, look));
    return themes;
}

}  // namespace ember
