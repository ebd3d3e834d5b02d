/*
 * Stops and restarts the game clock and the effect sounds together; the scale is set outright, so
 * pauses do not nest.
 */
#include "game/pause.h"

#include "game/sound/sound_manager.h"
#include "platform/scene/time.h"

namespace ember {

void PausePlay() {
    Time::SetScale(0);
    SoundManager::Instance()->PauseEffectVolmue();
}

void ResumePlay() {
    Time::SetScale(1);
    SoundManager::Instance()->UnPauseEffectVolmue();
}

}  // namespace ember
