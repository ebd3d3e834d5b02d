/*
 * Turns a count of steps into a filled share and a bubble position; ResetStepBar must come first,
 * as IncreaseStep does nothing while both counts are 0.
 */
#include "ui/windows/step_bar.h"

#include "game/gamemanager.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"

namespace ember {

void StepBar::ResetStepBar(int nStepCount) {
    bubbleEndCoord = kLength;
    nNumStepCount = std::max(nStepCount, 1);  // a bar without steps would never call the boss
    nCurrentStep = 0;
    StepbyCount = bubbleEndCoord / static_cast<float>(nNumStepCount);
    Draw();
}

void StepBar::IncreaseStep() {
    if (nCurrentStep == nNumStepCount) return;
    if (++nCurrentStep == nNumStepCount) Gamemanager::Instance()->DungeonKeeper_Gen();
    Draw();
}

void StepBar::Draw() {
    // With 4 steps each is 121.25 long, so step 2 puts the bubble at 242.5 and fills half.
    position = {StepbyCount * static_cast<float>(nCurrentStep), 0};
    bubble->SetLocalPosition({position, 0}).SetActive(nCurrentStep > 0 && nCurrentStep < nNumStepCount);
    fill->fill = position.x / bubbleEndCoord;
}

}  // namespace ember
