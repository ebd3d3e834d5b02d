#pragma once

#include "platform/scene/component.h"

namespace ember {

class AdMob : public Component {
public:
    static Ref<AdMob> Instance();

    // Asks for an interstitial unless the last one was too recent.
    void ShowImageAD();
};

}  // namespace ember
