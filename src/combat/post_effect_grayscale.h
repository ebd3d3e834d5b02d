#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class Texture;

// Drains the colour from the picture of its entity's camera while it is enabled.
class PostEffect_Grayscale : public Component {
public:
    PostEffect_Grayscale();

    float effectAmount = 0;  // 0 is full colour, 1 grey
    std::shared_ptr<Texture> textureRamp;
    float rampOffset = 0;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;
};

}  // namespace ember
