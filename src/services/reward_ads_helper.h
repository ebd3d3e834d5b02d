#pragma once

#include "platform/scene/component.h"

namespace ember {

class TreasureBox;

class RewardAdsHelper : public Component {
public:
    static Ref<RewardAdsHelper> Instance();

    // No video is offered for chests.
    void ShowTreasureBoxAD(TreasureBox&) {}
};

}  // namespace ember
