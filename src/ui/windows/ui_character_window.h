#pragma once

#include <vector>

#include "items/item_base.h"
#include "platform/scene/component.h"

namespace ember {

// Shows a copy of the hero, idling with the current weapon, for as long as its window is shown.
class UI_CharacterWindow : public Component {
public:
    static constexpr float kModelScale = 170;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Entity> nodeModel;  // Carries the preview's animator.

private:
    void OnLateUpdate() override;
    void RemoveCopy();
    void MakeCopy();
    void HoldWornWeapon(const ItemPtr& weapon);

    std::vector<Ref<Entity>> copiedParts;  // The hero's, to notice when another weapon, wing or costume is put on.
    // The weapon worn for the hero's class. The hero takes it in hand only with the change of weapon that play
    // shows, so the copy holds it at once, while the bag is still open.
    ItemPtr shownWeapon;
};

}  // namespace ember
