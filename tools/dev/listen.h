#pragma once

#include <string>

namespace ember {

// Hears the mix from now on, as the speakers would, frame by frame with the play.
void StartListening(const std::string& file);
// Keeps what was heard in FILE.wav, and in FILE.txt the second at which each voice started, with its clip and number,
// or was stopped.
void StopListening();

// The seconds of the mix that frame `frame` of play, counted from 0, hears: its share in whole samples, so that what is
// heard keeps pace with play however long it runs.
float MixSecondsOfFrame(long frame);

}  // namespace ember
