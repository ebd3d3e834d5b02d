#pragma once

#include "platform/ui/forward.h"
#include "ui/windows/run_window.h"

namespace ember {

// Chooses a challenge level, from 5 to 25 levels beyond the deepest one reached, in steps of 5. Its figures are levels.
class ChalangeMode : public RunWindow {
public:
    static constexpr int nAddFloor = 5;

    void Open();
    void PlusChalangeFloor() { Choose(nChalangeFloor + nAddFloor); }
    void MinusChalangeFlorr() { Choose(nChalangeFloor - nAddFloor); }

    int nMaxFloor = 0;
    int nCurrentFloor = 0;
    int nMinChalangeFloor = 0;
    int nMaxChalangeFloor = 0;
    int nChalangeFloor = 0;
    Ref<ui::Text> text_MyMaxFloor, text_ChalangeFloor;
    // Greyed at the ends of the choice.
    Ref<ui::Button> Up, Down;

private:
    void Choose(int level);
    void StartRun() override;
};

}  // namespace ember
