#pragma once

#include "platform/scene/component.h"

namespace ember {

// The charge that an armour-piercing shot leaves in a body: it stays on the body and goes off a moment later.
class ArmorPiercingDisable : public Component {
public:
    Ref<Entity> Explotion;
    Ref<Entity> Coll_Explotion;

protected:
    void OnEnable() override { Start(Detonate()); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    Routine Detonate();
};

}  // namespace ember
