#pragma once

namespace ember {

class Entity;
struct GameScene;

// To the inner face of the wall, in every arena.
inline constexpr float kArenaRadius = 16;

// By index into kDungeons and kArenas.
void AssembleDungeon(Entity& root, int index);
void AssembleArena(Entity& root, int index);

void AssembleJar(Entity& jar);
void AssembleCrate(Entity& crate);

void AddMinimap(GameScene& scene);

}  // namespace ember
