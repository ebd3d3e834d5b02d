#pragma once

#include "platform/scene/component.h"

namespace ember {

// The guardian altar: walking into it opens the enchant menu until one enchant has succeeded.
class GuardianMenu : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    void Success(bool bWeapon);

    // The enchant is paid before the celebration, so whatever cuts that short must deliver it.
    void DeliverEnchant();

    Ref<Entity> Particle;
    Ref<Entity> Sucess;
    bool bEnd = false;
    Ref<Entity> Success_Sound;

private:
    Routine Celebrate(bool bWeapon);

    enum class Owed { Nothing, Weapons, Armor };
    Owed owed = Owed::Nothing;
};

}  // namespace ember
