#pragma once

namespace ember {

class Entity;

// "SoundManager" with a pool for every recipe, and the switched-off tracks "BGM/BGM_1" to "BGM_7".
// Every scene that plays sounds adds one; the first is kept.
void AddSoundManager(Entity& sceneRoot);

// The child "UISound" of a scene's "Managers": one SoundSource, to be played by hand, for each of
// Boss_Apear, Boss_Die, BuyItem, LearnSkill, Select_Sword, Select_Pistol, Select_Staff, Charging,
// ChargingExplo and Sliding.
void AddInterfaceSounds(Entity& managers);

}  // namespace ember
