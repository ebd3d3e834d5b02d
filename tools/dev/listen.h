#pragma once

#include <string>

namespace ember {

// Hears the mix from now on, as the speakers would, frame by frame with the play.
void StartListening(const std::string& file);
// Keeps what was heard in FILE.wav, and in FILE.txt the second at which each voice started, with its clip and number,
// or was stopped.
void StopListening();

}  // namespace ember
