#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/dungeon/city_layout.h"
#include "platform/dungeon/grid_model.h"
#include "platform/dungeon/marker.h"
#include "platform/dungeon/theme.h"
#include "platform/scene/component.h"

namespace ember {

class Dungeon;

// Enabled listeners on a dungeon's entity are called at these points of its build, in the order they were added.
class BuildListener : public Component {
public:
    virtual void OnPostDungeonLayoutBuild(Dungeon& /*dungeon*/, const DungeonModel& /*model*/) {}
    virtual void OnDungeonMarkersEmitted(Dungeon& /*dungeon*/, const DungeonModel& /*model*/) {}
    virtual void OnPostDungeonBuild(Dungeon& /*dungeon*/, const DungeonModel& /*model*/) {}
    virtual void OnDungeonDestroyed(Dungeon& /*dungeon*/) {}
};

// Enabled emitters on a dungeon's entity add markers of their own after the layout's.
class MarkerEmitter : public Component {
public:
    virtual void EmitMarkers(Dungeon& builder) = 0;
};

// A box, of its entity's position and scale, in which `theme` takes over the kinds of marker that it has entries for.
class ThemeVolume : public Component {
public:
    Ref<Dungeon> dungeon;
    ThemePtr theme;
};

// On the root of everything that a build placed.
class PropRecord : public Component {
public:
    explicit PropRecord(bool affectsNavigation) : affectsNavigation(affectsNavigation) {}

    bool affectsNavigation;
};

struct DungeonConfig {
    std::uint32_t seed = 0;
    // For the owner to apply to the props' parent; the builder itself works in grid-scaled space.
    Vec3 worldScale{1};
    Color ambient;
    std::variant<GridConfig, CityConfig> layout;
};

// Lays a floor out from a seed and dresses it with its themes, around its entity's position.
class Dungeon : public Component {
public:
    // Replaces the previous build. Everything has been placed when it returns.
    void Build();
    void DestroyDungeon();

    // Of the last build; none before it.
    const DungeonModel* ActiveModel() const { return model.get(); }
    const std::vector<Marker>& Markers() const { return markers; }
    const std::vector<Ref<Entity>>& Props() const { return props; }
    // In the world, at the world scale, with room for walls and for headroom.
    Bounds WorldBounds() const;

    void EmitMarker(std::string name, const Mat4& transform, GridVector gridPosition, int cellId);

    DungeonConfig config;
    std::vector<ThemePtr> themes;
    Ref<Entity> propParent;
    // What its entity was made from, for making a second one.
    Template source;

private:
    template <class T>
    std::vector<Ref<T>> Enabled() const;
    void PlaceProps();

    std::unique_ptr<DungeonModel> model;
    std::vector<Marker> markers;
    std::vector<Ref<Entity>> props;
};

}  // namespace ember
