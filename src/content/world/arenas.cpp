// An arena is a round floor with rings of markers on and around it, in a file of assets/dungeons/arenas/:
//
//   "look", "themes"  as a dungeon's
//   "music"           a track
//   "rings"           [{"marker", "radius", "count", "phase": in places, "height"}]; a marker's X axis points out

#include "content/enemies/enemies.h"
#include "content/world/floor_cover.h"
#include "content/world/floor_shading.h"
#include "content/world/props.h"
#include "content/world/themes.h"
#include "content/world/world.h"
#include "content/world/world_parts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/assets.h"
#include "platform/dungeon/decoration.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kPortalRadius = 11.5f;
constexpr int kPortalGroups = 4;
// Four groups of three make twelve portals in all.
constexpr int kPortalsPerGroup = 3;

// Zero degrees is the +X axis, and the height is left at zero for callers to add.
Vec3 OnRing(float radius, float degrees) {
    return AngleAxis(degrees, kUp) * kRight * radius;
}

std::vector<Marker> RingMarkers(const Json& rings) {
    std::vector<Marker> markers;
    for (const Json& ring : rings.Items()) {
        ring.AllowKeys({"marker", "radius", "count", "phase", "height"});
        const int count = ring["count"].AsInt();
        for (int i = 0; i < count; ++i) {
            // The phase shifts the ring by a share of the gap between places: a count of 4 with
            // phase 0.5 gives 45, 135, 225 and 315 degrees. A count of zero skips the loop and so
            // never divides.
            const float degrees = 360 * (i + ring.Get("phase", 0.0f)) / count;
            const Vec3 place = OnRing(ring["radius"].AsFloat(), degrees) + kUp * ring.Get("height", 0.0f);
            // Turning the marker by the angle of its place is what points its X axis outwards.
            markers.push_back(
                {ring["marker"].AsString(), ComposeMatrix(place, AngleAxis(degrees, kUp), kOne), {i, 0, 0}});
        }
    }
    return markers;
}

// A square of floor whose corners are drawn in onto the circle, and tucked under the wall there.
void AddRoundFloor(Entity& floor, const TextureSlot& surface) {
    constexpr float kReach = kArenaRadius + 0.4f;
    const MeshPtr mesh = FloorTileMesh(2 * kReach, 0.9f);
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        Vec3& point = mesh->positions[i];
        // Points within reach stay put and those beyond are pulled in to it: a corner starts at
        // about 1.41 times kReach and ends at kReach.
        point = MoveTowards(kZero, point, kReach);
        // Uses the moved point, so the distance to the wall falls to zero at the arena's radius
        // and to -0.4 at the tucked rim.
        mesh->paint[i] = kWhite.Shaded(FloorShade(point, kArenaRadius - Length(point)));
    }
    AddLitMesh(floor, mesh, surface);
    AddGround(floor, Vec2(2 * kReach));
}

ArenaSpots Spots(Color ambient) {
    ArenaSpots spots{.start = {-2, 0.1f, -2}, .chest = {4, 0, -1.5f}, .exit = {1, 0.1f, 4}, .ambient = ambient};
    for (int group = 0; group < kPortalGroups; ++group) {
        auto& places = spots.portalGroups.emplace_back();
        for (int i = 0; i < kPortalsPerGroup; ++i) {
            // Groups start 90 degrees apart and their members lie 120 apart: group 0 has 15, 135
            // and 255, group 1 has 105, 225 and 345. Together the twelve fall every 30 degrees,
            // with no place used twice.
            places.push_back(
                OnRing(kPortalRadius, 360.0f * group / kPortalGroups + 360.0f * i / kPortalsPerGroup + 15));
        }
    }
    return spots;
}

}  // namespace

void AssembleArena(Entity& root, int index) {
    const Json file = LoadAsset(std::string("dungeons/arenas/") + kArenas.at(index) + ".json");
    file.AllowKeys({"look", "themes", "music", "rings"});
    // Shared, because the themes are loaded with it too.
    const auto look = std::make_shared<const LevelLook>(file["look"]);

    Entity& items = root.AddChild("WaveItems");
    look->AddAtmosphere(items);
    AddRoundFloor(items.AddChild("Floor"), LoadSurface(file["look"]["surfaces"]["floor"]));
    const std::vector<ThemePtr> themes = LoadThemes(file["themes"], look);
    for (const PropPlacement& placement : Decorate(RingMarkers(file["rings"]), themes, {}, nullptr, index)) {
        Entity& prop = items.AddChild(placement.prop->what.Name());
        placement.prop->what.ApplyTo(prop.SetLocalPose(placement.position, placement.rotation, placement.scale));
    }
    // Has to follow the floor and the props: it looks up the child named "Floor" and then goes
    // through the children that `items` has by now.
    CoverArena(items, kArenaRadius);
    items.Add<NavSurface>();

    AddMusic(root, "Music", file["music"].AsString()).SetActive(true);
    AddWaveManager(root, index, Spots(look->ambient));
}

}  // namespace ember
