#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The level countdown. It sits on an object that no window hides, because hiding must not stop it.
class DungeonTimer : public Component {
public:
    void StartTimer(int nSec);
    void StopTimer();
    void PauseTimer() { bPause = true; }
    void UnPauseTimer() { bPause = false; }
    int GetPassedTime() const { return CanClearTime_Sec - TimeLeft_Sec; }
    void SetTimerText();
    // Sets the seconds left and shows them, in red once they are few.
    void SetTimeLeft(int seconds);
    void ShowTimer() { SetShown(true); }
    void HideTimer() { SetShown(false); }

    Ref<ui::Image> BackImage, TimerImage;
    Ref<ui::Text> TimeMinText, TimeSecText, TimeColonText;
    Ref<ui::Image> StepBar01, StepBar02, StepBar03, StepBubble;
    int TimeLeft_Sec = 0;
    int CanClearTime_Sec = 0;
    bool bPause = false;

private:
    Routine Tick();
    void SetShown(bool shown);
    void Tint(const Color& color);
};

}  // namespace ember
