// Which floor a level gets, and whether it can be walked.

#include "enemies/hero_and_dk_spawn.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/dungeon/dungeon.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// Gives a level its floor and tests that the floor can be walked. CreateDungeon picks a template
// and a seed; once the dungeon is built and scaled, BuildNavigationMesh turns its props' colliders
// into a navigation mesh, WalkFloor sends a dummy agent from start to end, and FloorIsConnected
// reads the outcome. A failed floor is retried with the same template, while curDungeonSeed, or
// nFailedBuilds on level 1, moves the seed on.
constexpr std::uint32_t kFirstLevelSeed = 830143872;
constexpr std::uint32_t kRebuildSeedStep = 100000;

Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

}  // namespace

void Gamemanager::CreateDungeon() {
    const int level = CurrentLevel();
    if (curDungeonName.empty()) ChooseDungeon(level);
    dungeon = Instantiate(LoadTemplate(curDungeonName)).Get<Dungeon>();
    dungeon->config.seed = ChooseSeed(level);
    dungeon->propParent = FindEntity("DungeonItems");
    AmbientColor = dungeon->config.ambient;
}

void Gamemanager::ChooseDungeon(int level) {
    nSelectDungeonIndex = 0;
    if (level != 1) {
        // Seeding with the level gives that level the same template on every build; the clock then
        // reseeds the generator, so later draws do not repeat with the level.
        Random::Seed(level);
        nSelectDungeonIndex = Random::Range(1, static_cast<int>(DungeonResource.size()));
        Random::Seed(static_cast<std::uint32_t>(Time::LocalTicks()));
    }
    curDungeonName = "Dungeons/" + DungeonResource[nSelectDungeonIndex];
    Log::Debug("Level {} is {}", level, curDungeonName);
}

// Outside level 1, a non-zero curDungeonSeed means an earlier attempt and is stepped on: level 34
// starts at 989000 and its first rebuild gets 1089000. Level 2 reads nMapSeed[0], and a level past
// the table's end uses its own number.
std::uint32_t Gamemanager::ChooseSeed(int level) {
    if (level == 1) return kFirstLevelSeed + nFailedBuilds * kRebuildSeedStep;
    if (curDungeonSeed != 0) return curDungeonSeed += kRebuildSeedStep;
    switch (level) {
        case 34: return curDungeonSeed = 989000;
        case 69: return curDungeonSeed = 690000;
        case 989: return curDungeonSeed = 9890000;
        default: return curDungeonSeed = level >= 2 && level - 2 < std::ssize(nMapSeed) ? nMapSeed[level - 2] : level;
    }
}

// Both roots must share one scale, or props and terrain drift apart. Lights are baked at unit
// scale, after which the world scale is put back.
void Gamemanager::ScaleLevel(Vec3 scale) {
    for (const char* root : {"DungeonItems", "TerrainMesh"}) FindEntity(root)->SetLocalScale(scale);
}

// Seven frames pass in all: two between the warp and the request, five more before
// FloorIsConnected may read the path's status.
Routine Gamemanager::WalkFloor() {
    DummyAgent->GetEntity().SetActive(true);
    DummyAgent->Warp(heroAndDKSpawner->startPosition);
    co_await Frames(2);
    DummyAgent->SetDestination(heroAndDKSpawner->endPosition);
    co_await Frames(5);
}

bool Gamemanager::FloorIsConnected() {
    // Without two rooms, the start and the end are still those of the floor before.
    const GridModel* grid = AsGrid(dungeon->ActiveModel());
    const bool connected = grid && grid->FurthestRooms() && DummyAgent->Status() == PathStatus::Complete;
    // The status has been read by now; the agent is put away whether or not the floor passed.
    DummyAgent->Stop();
    DummyAgent->GetEntity().SetActive(false);
    return connected;
}

// Needs the props at world scale, since their world matrices are read here.
void Gamemanager::BuildNavigationMesh() {
    std::vector<NavSource> sources;
    for (const auto& prop : FindEntity("DungeonItems")->Children()) {
        const auto record = prop->Get<PropRecord>();
        if (record && record->affectsNavigation) AddNavigationSrc(*prop, sources);
    }
    MeshDataInstance = Navigation::AddMesh(sources, dungeon->WorldBounds());
}

// A box's centre is not applied: props that shape the mesh keep their boxes on children of their own.
void Gamemanager::AddNavigationSrc(Entity& trans, std::vector<NavSource>& source) {
    // Children come before the early returns, so a prop without a collider still contributes those
    // below it.
    for (const auto& child : trans.Children()) AddNavigationSrc(*child, source);
    const auto collider = trans.Get<Collider>();
    if (!collider || collider->IsTrigger()) return;

    NavSource added;
    added.matrix = trans.WorldMatrix();
    // A solid prop's cover is its wall's box again, for shots: its top is no more a floor than the wall's.
    added.walkable = !trans.IsOnLayer("Wall") && !trans.IsOnLayer("Cover");
    if (const auto box = collider.As<BoxCollider>()) {
        added.boxSize = box->Size();
    } else if (const auto sphere = collider.As<SphereCollider>()) {
        added.matrix[3] += Vec4(sphere->Center(), 0);
        added.boxSize = Vec3(sphere->Radius());
    } else {
        Log::Debug("The collider of {} cannot shape the navigation mesh", trans.Name());
        return;
    }
    source.push_back(std::move(added));
}

void Gamemanager::_AddNavigationSrc(Entity& trans, std::vector<NavSource>& source) {
    for (const auto& child : trans.Children()) AddNavigationSrc(*child, source);
    const auto renderer = trans.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const Mesh& mesh = *renderer->mesh;
    source.push_back(
        {trans.WorldMatrix(), mesh.LocalBounds().Size(), mesh.positions, {mesh.indices.begin(), mesh.indices.end()}});
}

}  // namespace ember
