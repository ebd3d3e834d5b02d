#pragma once

#include <memory>
#include <vector>

#include "items/treasure_class.h"
#include "platform/scene/component.h"

namespace ember {

class ItemBase;

// A jar or a crate: any weapon bursts it into pieces, and it drops loot as a small enemy would.
class BreakableObject : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    // The pieces, each with a renderer, a collider and a body that is kinematic while the prop is whole.
    std::vector<Ref<Entity>> rg;
    bool bJar = false;
    bool isBoom = false;
    TreasureClass TC;
    int nNumTCPick = 0;

private:
    void Boom();
    void Throw(Entity& piece);
    void LeaveTargetList();
    Routine DropItem();
    Routine DropFortune(std::shared_ptr<ItemBase> item);
    Routine Fade();

    Vec3 dir{0.5f, 0.9f, 0};
    float fAlpha = 1;
};

}  // namespace ember
