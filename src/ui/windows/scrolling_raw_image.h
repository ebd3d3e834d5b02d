#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// Slides the repeating picture on the same entity, in real time.
class ScrollingRawImage : public Component {
public:
    void OnStart() override;

    // Pictures per second.
    float horizontalSpeed = 0;
    float verticalSpeed = 0;

private:
    void OnUpdate() override;

    Ref<ui::RawImage> myRawImage;
};

}  // namespace ember
