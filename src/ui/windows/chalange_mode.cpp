/*
 * Sets up the choice of a challenge level and starts the run at the chosen one. Open works out the
 * bounds from the record, and Choose keeps each step within them.
 */
#include "ui/windows/chalange_mode.h"

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/text/floor_name.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ember {

void ChalangeMode::Open() {
    // Two floors of the record make one level here: a deepest floor of 41 gives level 20, and the
    // choice then runs from 25 to 45.
    nMaxFloor = Record().nMaxFloor / 2;
    nCurrentFloor = CurrentLevel();
    nMinChalangeFloor = nMaxFloor + nAddFloor;
    nMaxChalangeFloor = nMaxFloor + 5 * nAddFloor;
    LocalizedLabel::Follow(*text_MyMaxFloor, [deepest = nMaxFloor] {
        return LocalizationText::GetText("Game_Challenge_MyRecord") + SpacedFloorName(deepest);
    });
    Choose(nMinChalangeFloor);
    Show();
}

void ChalangeMode::Choose(int level) {
    // Needs the bounds that Open sets before its first call.
    nChalangeFloor = std::clamp(level, nMinChalangeFloor, nMaxChalangeFloor);
    LocalizedLabel::Follow(*text_ChalangeFloor, [level = nChalangeFloor] { return SpacedFloorName(level); });
    Down->interactable = nChalangeFloor > nMinChalangeFloor;
    Up->interactable = nChalangeFloor < nMaxChalangeFloor;
}

void ChalangeMode::StartRun() {
    LogFirstAttempt("FailLevel", nCurrentFloor);
    Gamemanager::Instance()->BuildChallenge(nChalangeFloor);
}

}  // namespace ember
