/*
 * Answers enemies' and spawners' questions about the level, and creates enemies, chests and sounds
 * for them. Most of it goes through LevelNode, which looks objects up by name under the main
 * scene's root at every call, so those names must match the scene. Nothing is cached here, and a
 * lookup that can come back empty is passed on to the caller as it is.
 */
#include "enemies/surroundings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/escort_leaders.h"
#include "game/gamemanager.h"
#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "platform/audio/sound_source.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

constexpr LayerMask kWallMask = 1u << 17;

// Closer than any kind's body is wide, and than the nudge of a navigation sample.
bool IsSameSpot(Vec3 a, Vec3 b) {
    constexpr float kSameSpot = 0.5f;
    // Squared distances save the root: points 0.4 apart give 0.16, below 0.25, and count as one
    // spot, while points exactly 0.5 apart do not.
    return SqrDistance(a, b) < kSameSpot * kSameSpot;
}

Ref<SoundSource> InterfaceSound(std::string_view name) {
    return LevelNode("Managers/UISound")->Find(name)->Get<SoundSource>();
}

}  // namespace

std::optional<Vec3> GetValidPointOnNavMesh(Vec3 position, float reach) {
    return Navigation::Sample(position, reach);
}

bool IsSpotTaken(Vec3 point) {
    const Ref<Entity> enemies = LevelNode("Enemies");
    if (!enemies) return false;
    for (int i = 0; i < enemies->ChildCount(); ++i) {
        const Entity& body = enemies->Child(i);
        const Ref<EnemyBase> enemy = body.Get<EnemyBase>();
        // The dead do not hold their place, so a spot is free again while the body still lies
        // there.
        if (enemy && !enemy->IsDead() && IsSameSpot(body.Position(), point)) return true;
    }
    return false;
}

std::optional<Vec3> FindWall(Vec3 origin, Vec3 direction, float length, float radius) {
    // A radius of zero takes the plain ray. Both casts see only the wall layer, so enemies and the
    // hero do not block them.
    const auto hit = radius > 0 ? Physics::SphereCast(origin, radius, direction, length, kWallMask)
                                : Physics::Raycast(origin, direction, length, kWallMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

Ref<Entity> LevelNode(std::string_view name) {
    return Scenes::MainRoot().Find(name);
}

Entity& CreateEnemy(const Template& kind, Vec3 position) {
    return Instantiate(kind, position, kNoRotation, LevelNode("Enemies"));
}

Template EnemyTemplate(std::string_view name) {
    // The name is a path below "Enemy/", so "Orc" loads "Enemy/Orc".
    return LoadTemplate("Enemy/" + std::string(name));
}

void ForeseeEnemies(std::span<const Template> kinds) {
    // Works through a list that grows as leaders add their escorts. If A and B are given and B
    // leads A, B is made first and adds a second A; one A is made and the other is skipped.
    std::vector<Template> made, waiting(kinds.begin(), kinds.end());
    while (!waiting.empty()) {
        const Template kind = waiting.back();
        waiting.pop_back();
        // Skipping kinds already made also ends the loop when two leaders have each other as
        // escorts.
        if (!kind || std::ranges::find(made, kind) != made.end()) continue;
        made.push_back(kind);
        Entity& unseen = InstantiateInactive(kind);
        if (const Ref<EscortLeader> leader = unseen.Get<EscortLeader>())
            waiting.insert(waiting.end(), leader->juniorSoldier.begin(), leader->juniorSoldier.end());
        // Must come after the escorts are copied into the list, since the leader that holds them
        // goes with the object.
        unseen.DestroyNow();
    }
}

Entity& CreateEpicChest(Vec3 position, float yaw) {
    return Instantiate(LoadTemplate("Item/chest_Epic"), position, Euler(0, yaw, 0), LevelNode("DungeonItems"))
        .SetName("EpicBox");
}

Vec3 HeroPosition() {
    return Hero::Instance()->Position();
}

bool HeroIsInPlay() {
    const Ref<Hero> hero = Hero::Instance();
    // The null test comes first, so a level without a hero counts as one where he is not in play.
    return hero && !hero->bDie && !hero->bNonAttacking;
}

bool IsWaveLevel() {
    return Gamemanager::Instance()->currentGameMode == GameMode_Wave;
}

void PlayEnemySound(std::string_view name) {
    if (!name.empty()) SoundManager::Instance()->PlaySound(name, true);
}

void PlayNumberedSound(int number, std::initializer_list<Ref<Entity>> sounds) {
    // The signed size keeps the comparison right for negative numbers. Number 2 of four switches
    // on the entry at index 1.
    if (number >= 1 && number <= std::ssize(sounds)) sounds.begin()[number - 1]->SetActive(true);
}

void PlayVictorySound() {
    InterfaceSound("Boss_Die")->Play();
}

void StopBossTheme() {
    InterfaceSound("Boss_Apear")->Stop();
}

}  // namespace ember
