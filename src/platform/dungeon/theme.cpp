/*
 * Turns a parsed JSON list into a theme that can be shared but not changed. ReadTheme walks the
 * rows in order and ReadEntry makes one entry of each, asking the vocabulary to resolve prop and
 * rule names on the way, so an unknown name fails during loading and not during building. The
 * order of the rows is kept, because an entry that consumes its marker hides it from later ones.
 */
#include "platform/dungeon/theme.h"

#include "platform/core/json.h"

namespace ember {
namespace {

// Lets a file write "x" for ["x"]: a lone value becomes a list of one. An empty list is refused,
// so an entry cannot end up with no marker or no prop to draw from.
std::vector<Json> OneOrMany(const Json& value) {
    if (value.IsArray() && value.Size() == 0) value.Fail("is an empty list");
    return value.IsArray() ? value.Items() : std::vector{value};
}

ThemeEntry ReadEntry(const Json& row, const ThemeVocabulary& vocabulary) {
    // A new key has to be added here as well as read below.
    row.AllowKeys({"on", "put", "chance", "affinity", "also", "at", "turn", "size", "spread", "if", "rule"});
    ThemeEntry entry;
    for (const Json& name : OneOrMany(row["on"])) entry.markers.push_back(name.AsString());
    for (const Json& name : OneOrMany(row["put"])) entry.props.push_back(vocabulary.prop(name));
    // The entry's own initial value is the fallback, so the defaults live in ThemeEntry alone.
    entry.chance = row.Get("chance", entry.chance);
    entry.affinity = row.Get("affinity", entry.affinity);
    // The key has the opposite sense of the field: "also": true gives consumes = false, and
    // leaving it out keeps the marker consumed.
    entry.consumes = !row.Get("also", false);
    entry.offset = row.Get("at", entry.offset);
    entry.rotation = AngleAxis(row.Get("turn", 0.0f), kUp);
    entry.scale = row.Get("size", entry.scale);
    entry.sizeSpread = row.Get("spread", entry.sizeSpread);
    if (row.Has("if")) {
        for (const Json& rule : OneOrMany(row["if"])) entry.selection.push_back(vocabulary.selectionRule(rule));
    }
    if (row.Has("rule")) entry.transform = vocabulary.transformRule(row["rule"]);
    return entry;
}

}  // namespace

ThemePtr ReadTheme(const Json& entries, const ThemeVocabulary& vocabulary) {
    // An empty list passes here, unlike in OneOrMany, and gives a theme without entries.
    if (!entries.IsArray()) entries.Fail("is not a list of theme entries");
    auto theme = std::make_shared<Theme>();
    for (const Json& row : entries.Items()) theme->entries.push_back(ReadEntry(row, vocabulary));
    return theme;
}

}  // namespace ember
