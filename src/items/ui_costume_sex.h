#pragma once

#include "platform/scene/component.h"

namespace ember {

// Shades a costume's entry while the hero is not of the sex that it is cut for.
class UICostumeSex : public Component {
public:
    void OnEnable() override;

    int nSex = 0;
    Ref<Entity> DisableImage;
};

}  // namespace ember
