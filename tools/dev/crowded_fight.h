#pragma once

#include <functional>

namespace ember {

class Driver;

// The whole party: mercenaries in every slot, the upgraded porter, the skeletons and the drone.
void GatherEveryAlly();

// The pilot's fighting, with the hero's health and mana kept full, for that many seconds of play. `eachFrame` runs
// after every step.
void FightUnhurt(Driver& driver, float seconds, const std::function<void()>& eachFrame = {});

}  // namespace ember
