/*
 * Counts whole seconds down in a routine, reporting to the game's controller at each one and at
 * the end. Pausing only sets a flag that Tick polls, while StopTimer ends the routine and leaves
 * the count and the display as they stand.
 */
#include "game/dungeon_timer.h"

#include <algorithm>

#include "game/gamemanager.h"
#include "platform/core/number_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr int kWarningSeconds = 15;
constexpr Color kWarningColor{1, 0, 0, 1};

}  // namespace

void DungeonTimer::StartTimer(int nSec) {
    TimeLeft_Sec = nSec;
    CanClearTime_Sec = nSec;
    bPause = false;
    Tint(kWhite);
    // Without this, a countdown still running would take off seconds alongside the new one.
    StopAllRoutines();
    Start(Tick());
}

void DungeonTimer::StopTimer() {
    StopAllRoutines();
}

void DungeonTimer::SetTimerText() {
    // 125 seconds show as 02 and 05.
    TimeMinText->SetText(FormatNumber(TimeLeft_Sec / 60, "00"));
    TimeSecText->SetText(FormatNumber(TimeLeft_Sec % 60, "00"));
}

void DungeonTimer::SetTimeLeft(int seconds) {
    TimeLeft_Sec = seconds;
    Tint(seconds <= kWarningSeconds ? kWarningColor : kWhite);
    SetTimerText();
}

Routine DungeonTimer::Tick() {
    ShowTimer();
    SetTimerText();
    while (TimeLeft_Sec > 0) {
        while (bPause) co_await NextFrame();
        co_await Seconds(1);
        // A pause in force when the second ends voids that second, so it is waited for again after
        // the pause.
        if (bPause) continue;

        Gamemanager::Instance()->RecoveryMercDieHP();
        SetTimeLeft(std::max(TimeLeft_Sec - 1, 0));
    }
    // Reached only when the time runs out, since StopTimer ends the routine before this line. A
    // start with zero seconds comes here at once.
    Gamemanager::Instance()->TimeFail();
}

void DungeonTimer::SetShown(bool shown) {
    for (const auto& image : {BackImage, TimerImage, StepBar01, StepBar02, StepBar03, StepBubble})
        image->SetEnabled(shown);
    for (const auto& text : {TimeMinText, TimeSecText, TimeColonText}) text->SetEnabled(shown);
}

void DungeonTimer::Tint(const Color& color) {
    TimerImage->color = color;
    for (const auto& text : {TimeMinText, TimeSecText, TimeColonText}) text->color = color;
}

}  // namespace ember
