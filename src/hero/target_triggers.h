#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Hero_Main;

// Keeps Hero::PossibleTarget. The trigger's layer decides what it sees.
class PossibleTarget : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Keeps Hero_Main::JumpAttack_PossibleTarget while the flying attack lasts.
class JumpAttackPossibleTarget : public Component {
public:
    Ref<Hero_Main> gunner;

protected:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// The enemies that a meteor rain may fall on.
class MeteoPossibleTarget : public Component {
public:
    void ResetContainer() { Targets.clear(); }

    std::vector<Ref<Entity>> Targets;

protected:
    void OnDisable() override { ResetContainer(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// One of a trigger's targets at random, or none. What was switched off or destroyed sent no exit, and is dropped here.
Ref<Entity> DrawTarget(std::vector<Ref<Entity>>& targets);
// Lists what entered a trigger, once, unless it is a breakable prop.
void NoteEnemy(std::vector<Ref<Entity>>& targets, Entity& entered);

}  // namespace ember
