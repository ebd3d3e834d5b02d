#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/dungeon/rules.h"
#include "platform/scene/template.h"

namespace ember {

class Json;

struct ThemeProp {
    Template what;
    bool affectsNavigation = false;
};

// One offer of a prop to a kind of marker. Its keys in a theme's file are given on the right.
struct ThemeEntry {
    std::vector<std::string> markers;  // "on": a name or a list
    std::vector<ThemeProp> props;      // "put": a name, or a list to draw one from
    float chance = 1;                  // "chance", rolled on the builder's stream
    float affinity = 1;                // "affinity", for the rules that roll it
    bool consumes = true;              // later entries skip the marker, unless "also" is true

    Vec3 offset{0};               // "at", in the marker's frame
    Quat rotation = kNoRotation;  // "turn", a yaw
    Vec3 scale{1};                // "size"
    float sizeSpread = 0;         // "spread", the share by which the size varies either way

    // A rule is a class name, or an object with "rule" and that class's settings.
    std::vector<std::shared_ptr<const SelectionRule>> selection;  // "if": a rule, or a list that must all accept
    std::shared_ptr<const TransformRule> transform;               // "rule"
};

struct Theme {
    std::vector<ThemeEntry> entries;
};
using ThemePtr = std::shared_ptr<const Theme>;

// What the names in a theme stand for. Each fails on the value it is given when it does not know the name.
struct ThemeVocabulary {
    std::function<ThemeProp(const Json& name)> prop;
    std::function<std::shared_ptr<const SelectionRule>(const Json& rule)> selectionRule;
    std::function<std::shared_ptr<const TransformRule>(const Json& rule)> transformRule;
};

ThemePtr ReadTheme(const Json& entries, const ThemeVocabulary& vocabulary);

}  // namespace ember
