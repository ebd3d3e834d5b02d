#pragma once

namespace ember {

// What every window that covers play does: the game clock stands still and the effect sounds are muted.
void PausePlay();
void ResumePlay();

}  // namespace ember
