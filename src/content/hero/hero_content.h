#pragma once

namespace ember {

class Entity;
class Hero_Main;
struct GameScene;

// The templates of the bodies, costumes, wings and floating texts.
void RegisterHero();

// The pools, the hero's HUD and "Hero" itself. Comes after the inventory, whose potion count the HUD shows.
void AddHeroToGameScene(GameScene& scene);

// The parts of the two above.
void RegisterFloatingTexts();
void AddPools(Entity& sceneRoot);
void AddHeroHud(GameScene& scene);
void AddDefeatWindow(GameScene& scene);
Hero_Main& AddHeroAvatar(Entity& sceneRoot, Entity& overlay);

}  // namespace ember
