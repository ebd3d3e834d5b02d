/*
 * Keeps lists of the entities inside the hero's trigger volumes, adding on enter and removing on
 * exit. The general trigger passes its entities on to the hero, while the other two fill their
 * lists through NoteEnemy. DrawTarget picks from such a list.
 */
#include "hero/target_triggers.h"

#include <algorithm>

#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "platform/core/draw.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"
#include "ui/windows/tutorials.h"

namespace ember {

Ref<Entity> DrawTarget(std::vector<Ref<Entity>>& targets) {
    // This prunes the caller's own list, so dead entries stay gone for later draws too.
    std::erase_if(targets, [](const Ref<Entity>& target) { return !target || !target->IsActive(); });
    if (targets.empty()) return nullptr;
    return DrawFrom(targets);
}

void NoteEnemy(std::vector<Ref<Entity>>& targets, Entity& entered) {
    const int nBreakableobjLayer = LayerIndex("BreakableObj");
    // The count keeps an entity that enters again from being listed twice, which would double its
    // chance in a draw.
    if (entered.Layer() != nBreakableobjLayer && std::ranges::count(targets, Ref(entered)) == 0)
        targets.emplace_back(entered);
}

void PossibleTarget::OnTriggerEnter(Collider& other) {
    // Each entry asks for the tutorial until the record says it is done.
    if (!Record().bTutorial_Attack) Tutorials::Instance()->Start_Tuto_Attack();
    Hero::Instance()->AddPossibleTarget(other.GetEntity());
}

void PossibleTarget::OnTriggerExit(Collider& other) {
    Hero::Instance()->DelPossibleTarget(other.GetEntity());
}

void JumpAttackPossibleTarget::OnDisable() {
    if (gunner) gunner->JumpAttack_PossibleTarget.clear();
}

void JumpAttackPossibleTarget::OnTriggerEnter(Collider& other) {
    NoteEnemy(gunner->JumpAttack_PossibleTarget, other.GetEntity());
}

void JumpAttackPossibleTarget::OnTriggerExit(Collider& other) {
    std::erase(gunner->JumpAttack_PossibleTarget, Ref(other.GetEntity()));
}

void MeteoPossibleTarget::OnTriggerEnter(Collider& other) {
    NoteEnemy(Targets, other.GetEntity());
}

void MeteoPossibleTarget::OnTriggerExit(Collider& other) {
    std::erase(Targets, Ref(other.GetEntity()));
}

}  // namespace ember
