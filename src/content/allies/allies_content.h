#pragma once

namespace ember {

class Entity;
class Inventory;
class WaveMode;
struct GameScene;

// The templates "Friend/...": the seven mercenaries with their previews, and the two porters.
void RegisterAllies();

// The hero's skeletons and drone, switched off. After the hero.
void AddSummons(GameScene& scene);
// The roster's page, the wave party's slots, and the window that presents a new mercenary.
void AddMercenaryWindows(GameScene& scene, WaveMode& waveWindow);
// The hidden side page of the inventory.
Entity& AddPorterPage(GameScene& scene, Inventory& inventory);

}  // namespace ember
