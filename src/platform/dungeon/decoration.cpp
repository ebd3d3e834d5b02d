/*
 * Decides which props stand at which markers, without creating them. For each marker, Decorate
 * gathers the matching theme entries, tests them in order by chance and selection rules, and has
 * Place turn each accepted one into a placement. The placements point into the themes' entries and
 * props, so the themes must stay unchanged while the placements are in use.
 */
#include "platform/dungeon/decoration.h"

#include <algorithm>

#include "platform/dungeon/random_stream.h"

namespace ember {
namespace {

bool Contains(const ThemeOverride& box, Vec3 point) {
    // Wall markers lie exactly on a room's rim.
    constexpr float kSlack = 0.01f;
    return glm::all(glm::lessThanEqual(glm::abs(point - box.centre), box.size * 0.5f + kSlack));
}

std::vector<const ThemeEntry*> EntriesFor(const Marker& marker, std::span<const ThemePtr> themes,
                                          std::span<const ThemeOverride> overrides) {
    std::vector<const ThemeEntry*> entries;
    const auto gather = [&](const Theme& theme) {
        for (const ThemeEntry& entry : theme.entries) {
            if (std::ranges::count(entry.markers, marker.name) > 0) entries.push_back(&entry);
        }
    };
    for (const ThemeOverride& box : overrides) {
        // The first box that holds the marker and has entries for its kind wins; a box without
        // such entries leaves the marker to later boxes and then to the themes. The fourth column
        // of the transform is its position.
        if (entries.empty() && Contains(box, marker.transform[3])) gather(*box.theme);
    }
    if (entries.empty()) {
        for (const ThemePtr& theme : themes) gather(*theme);
    }
    return entries;
}

PropPlacement Place(const Marker& marker, const ThemeEntry& entry, const Mat4& propTransform, const DungeonModel* model,
                    RandomStream& random) {
    // The entry needs at least one prop. quat_cast expects a matrix without scale, so the scale
    // travels separately.
    PropPlacement placement{&entry, &entry.props[random.Between(0, static_cast<int>(entry.props.size()) - 1)],
                            propTransform[3], glm::quat_cast(propTransform), entry.scale};
    // One roll for all three axes keeps proportions: a spread of 0.2 gives a factor from 0.8 to
    // 1.2.
    if (entry.sizeSpread > 0) placement.scale *= 1 + random.Range(-entry.sizeSpread, entry.sizeSpread);
    if (entry.transform) {
        Vec3 offset;
        Quat turn;
        Vec3 scale;
        entry.transform->GetTransform(marker, model, propTransform, random, offset, turn, scale);
        // The offset is in the prop's own axes, before `turn` is added: at a yaw of 90, (0, 0, 1)
        // moves it along +X.
        placement.position += placement.rotation * offset;
        placement.rotation *= turn;
        placement.scale *= scale;
    }
    return placement;
}

}  // namespace

std::vector<PropPlacement> Decorate(std::span<const Marker> markers, std::span<const ThemePtr> themes,
                                    std::span<const ThemeOverride> overrides, const DungeonModel* model,
                                    std::uint32_t seed) {
    std::vector<PropPlacement> placements;
    std::uint32_t branch = 0;
    for (const Marker& marker : markers) {
        // Counts markers without entries too, so a stream depends on the marker's place in the
        // list: inserting one shifts the streams of those after it, appending one leaves the
        // earlier streams alone.
        RandomStream random(seed, ++branch);
        for (const ThemeEntry* entry : EntriesFor(marker, themes, overrides)) {
            if (!random.Chance(entry->chance)) continue;
            const Mat4 propTransform = marker.transform * ComposeMatrix(entry->offset, entry->rotation, kOne);
            const auto accepts = [&](const auto& rule) {
                return rule->CanSelect(marker, *entry, propTransform, model, random);
            };
            // An entry without rules passes. A refused entry does not consume the marker, so later
            // entries can serve as its fallback.
            if (!std::ranges::all_of(entry->selection, accepts)) continue;
            placements.push_back(Place(marker, *entry, propTransform, model, random));
            if (entry->consumes) break;
        }
    }
    return placements;
}

}  // namespace ember
