/*
 * Runs a dungeon's build from layout through markers to props, calling listeners between the
 * steps. Build discards the previous result, and PlaceProps hands the finished marker list to
 * Decorate and instantiates what comes back. Markers and placements are relative to the dungeon's
 * position, which is added when props are placed.
 */
#include "platform/dungeon/dungeon.h"

#include "platform/dungeon/decoration.h"
#include "platform/dungeon/grid_layout.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {

template <class T>
std::vector<Ref<T>> Dungeon::Enabled() const {
    auto found = GetEntity().GetAllInChildren<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->IsEnabled(); });
    return found;
}

void Dungeon::Build() {
    if (model) DestroyDungeon();
    if (const auto* grid = std::get_if<GridConfig>(&config.layout)) {
        model = std::make_unique<GridModel>(LayOutGrid(*grid, config.seed));
    } else {
        model = std::make_unique<CityModel>(std::get<CityConfig>(config.layout), config.seed);
    }

    // Gathered once, so the same listeners hear all three stages even if one is disabled on the
    // way.
    const auto listeners = Enabled<BuildListener>();
    for (const auto& listener : listeners) listener->OnPostDungeonLayoutBuild(*this, *model);
    // Replaces the whole list, so markers added by a listener before this are lost. Those added in
    // OnDungeonMarkersEmitted still get their props.
    markers = model->EmitMarkers();
    for (const auto& emitter : Enabled<MarkerEmitter>()) emitter->EmitMarkers(*this);
    for (const auto& listener : listeners) listener->OnDungeonMarkersEmitted(*this, *model);
    PlaceProps();
    for (const auto& listener : listeners) listener->OnPostDungeonBuild(*this, *model);
}

void Dungeon::PlaceProps() {
    std::vector<ThemeOverride> overrides;
    for (const auto& volume : FindComponents<ThemeVolume>()) {
        if (volume->dungeon.Get() != this || !volume->theme) continue;
        // Moves the box into the markers' space: a volume at x 14 in a dungeon at x 10 is centred
        // on 4.
        overrides.push_back({volume->Position() - Position(), volume->GetEntity().WorldScale(), volume->theme.get()});
    }

    for (const PropPlacement& placement : Decorate(markers, themes, overrides, model.get(), config.seed)) {
        // Stays inactive until its transform and PropRecord are set, so nothing wakes half
        // prepared.
        Entity& prop = InstantiateInactive(placement.prop->what, propParent);
        prop.SetPosition(Position() + placement.position).SetRotation(placement.rotation);
        prop.SetLocalScale(prop.LocalScale() * placement.scale);
        prop.Add<PropRecord>(placement.prop->affectsNavigation);
        props.emplace_back(prop.SetActive(true));
    }
}

void Dungeon::DestroyDungeon() {
    for (const auto& prop : props) {
        // A prop may have been destroyed elsewhere since the build.
        if (prop) prop->Destroy();
    }
    props.clear();
    markers.clear();
    model.reset();
    // Told last, so listeners find no model, markers or props.
    for (const auto& listener : Enabled<BuildListener>()) listener->OnDungeonDestroyed(*this);
}

Bounds Dungeon::WorldBounds() const {
    if (!model) return {};
    const Bounds floor = model->FloorBounds();
    // The margins are scaled too: with a floor from 0 to 10 along x and a scale of 2, the box runs
    // from -2 to 22 around the position.
    return {Position() + (floor.min - Vec3(1)) * config.worldScale,
            Position() + (floor.max + Vec3(1, 4, 1)) * config.worldScale};
}

void Dungeon::EmitMarker(std::string name, const Mat4& transform, GridVector gridPosition, int cellId) {
    markers.push_back({std::move(name), transform, gridPosition, cellId});
}

}  // namespace ember
