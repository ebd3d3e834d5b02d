#pragma once

#include "platform/scene/component.h"

namespace ember {

class EnemyBase;
class Pool;
class Template;

// A portal of an arena. It releases twenty enemies, one at a time, and then switches itself off.
class SpawnEnemyPortal : public Component {
public:
    void Spawn(int nPhase);

    Ref<Entity> spawn_dummy;
    int phase = -1;

private:
    void OnCreate() override;
    Routine _Spawn();
    EnemyBase& Release(const Template& kind);

    Ref<Pool> minimap_enemy;
};

}  // namespace ember
