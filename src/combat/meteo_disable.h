#pragma once

#include "platform/scene/component.h"

namespace ember {

// A falling meteor, which explodes on the first solid thing that it meets.
class MeteoDisable : public Component {
public:
    Ref<Entity> meteo;
    Ref<Entity> explosion;
    Ref<Entity> coll;
    bool bEndTime = false;
    float fAccumTime = 0;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine EnableColl();
};

}  // namespace ember
