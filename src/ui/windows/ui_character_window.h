#pragma once

#include <vector>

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

    std::vector<Ref<Entity>> copiedParts;  // The hero's, to notice when another weapon, wing or costume is put on.
};

}  // namespace ember
