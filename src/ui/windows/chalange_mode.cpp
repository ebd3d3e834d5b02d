#include "ui/windows/chalange_mode.h"

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/text/floor_name.h"
#include "game/text/localization_text.h"
#include "platform/ui/text.h"

namespace ember {

void ChalangeMode::Open() {
    nMaxFloor = Record().nMaxFloor / 2;
    nCurrentFloor = CurrentLevel();
    nMinChalangeFloor = nMaxFloor + nAddFloor;
    nMaxChalangeFloor = nMaxFloor + 5 * nAddFloor;
    text_MyMaxFloor->SetText(LocalizationText::GetText("Game_Challenge_MyRecord") + SpacedFloorName(nMaxFloor));
    Choose(nMinChalangeFloor);
    Show();
}

void ChalangeMode::Choose(int level) {
    nChalangeFloor = std::clamp(level, nMinChalangeFloor, nMaxChalangeFloor);
    text_ChalangeFloor->SetText(SpacedFloorName(nChalangeFloor));
}

void ChalangeMode::StartRun() {
    LogFirstAttempt("FailLevel", nCurrentFloor);
    Gamemanager::Instance()->BuildChallenge(nChalangeFloor);
}

}  // namespace ember
