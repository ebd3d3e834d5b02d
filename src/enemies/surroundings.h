#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

// What enemies and their spawners ask of the level around them.
namespace ember {

class Entity;
class Template;

// The nearest point of the navigation mesh, if there is one within reach.
std::optional<Vec3> GetValidPointOnNavMesh(Vec3 position, float reach = 1);
// Whether one of the level's enemies, awake or asleep, already stands on that spot.
bool IsSpotTaken(Vec3 point);
// Where a ray, or a ball of that radius rolled along it, first meets a wall.
std::optional<Vec3> FindWall(Vec3 origin, Vec3 direction, float length, float radius = 0);

// An object at the top of the game scene, such as "Enemies", whether or not it is switched on.
Ref<Entity> LevelNode(std::string_view name);
// Makes an enemy under "Enemies". Its creation hook has run; it starts on the next frame unless it is switched off.
Entity& CreateEnemy(const Template& kind, Vec3 position);
Template EnemyTemplate(std::string_view name);
// Makes one of each kind and of the escorts it leads, switched off, and lets them go at once, so that what a kind
// generates on its first making (its models above all, several milliseconds each) is ready before play spawns it.
void ForeseeEnemies(std::span<const Template> kinds);
// The chest "EpicBox", under "DungeonItems".
Entity& CreateEpicChest(Vec3 position, float yaw);

Vec3 HeroPosition();
// False while the hero is dead or may not be attacked.
bool HeroIsInPlay();
bool IsWaveLevel();

// With the repeat guard, so that a crowd does not play one sound twenty times over. An empty name is silence.
void PlayEnemySound(std::string_view name);
// Switches on the sound object with that number, counted from 1. Any other number is silence.
void PlayNumberedSound(int number, std::initializer_list<Ref<Entity>> sounds);
// The cues of a won level: the fanfare starts, and the boss's theme ends.
void PlayVictorySound();
void StopBossTheme();

}  // namespace ember
