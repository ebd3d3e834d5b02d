/*
 * Trigger contacts keep the list of enemies in reach, and Aim draws its target from that list.
 */
#include "combat/stationary_fighter.h"

#include "hero/hero_main.h"
#include "hero/target_triggers.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void StationaryFighter::SetHero(Hero_Main& hMain) {
    heroMain = hMain;
}

bool StationaryFighter::Aim(Entity& head) {
    const Ref<Entity> enemy = DrawTarget(Enemies);
    if (!enemy) return false;
    const Vec3 goal = enemy->Position();
    // The goal takes the head's own height, so the head turns without tipping up or down.
    head.LookAt({goal.x, head.Position().y, goal.z});
    return true;
}

void StationaryFighter::OnTriggerEnter(Collider& other) {
    NoteEnemy(Enemies, other.GetEntity());
}

void StationaryFighter::OnTriggerExit(Collider& other) {
    std::erase(Enemies, Ref<Entity>(other.GetEntity()));
}

}  // namespace ember
