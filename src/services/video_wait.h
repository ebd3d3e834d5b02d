#pragma once

#include "platform/ui/forward.h"
#include "platform/ui/widget.h"

namespace ember {

// Sits on a button that plays a rewarded video. For a moment after a video began, the ad module plays no other and a
// tap earns nothing: meanwhile the button looks unusable and its sand glass runs out, so that the player sees why.
class VideoWait : public ui::Element {
public:
    void OnUpdate() override;
    void Adjust(ui::Look& look) const override;

    Ref<ui::Image> badge;  // shown only meanwhile
    Ref<ui::Image> sand;   // inside the badge; its fill is the share of the moment left
};

}  // namespace ember
