#pragma once

#include <string>
#include <vector>

#include "platform/audio/samples.h"

namespace ember {

class Json;

// A piece of music, from assets/music/<name>.json:
//   "tempo"   beats a minute          "beats"  in a bar (4)
//   "tonic"   the key's MIDI note     "scale"  its seven steps, in semitones above the tonic
//   "chords"  for every bar, the degree (1 to 7) that its chord stands on
//   "parts"   each with "program" (General MIDI, from 0) or "drums": true; "volume" (to 127); "pan" (-1 to 1);
//             "octave"; "bars": [[first, last], ...] counted from 1 (all of them); and one of
//       "tune"    notes as degrees of the key
//       "figure"  notes as degrees above each bar's chord
// Notes repeat until their bars are full. "5:2" is the fifth degree for two beats, and the length lasts until
// another is given. 8 is the octave and 0 the step below the tonic, "#" and "b" after a degree alter it,
// "1+3+5" sounds together, "r" rests, and "|" must fall on a bar line. For drums a degree is a MIDI key.
struct Score {
    struct Instrument {
        int program;
        bool drums;
        int volume;
        float pan;
    };
    struct Note {
        int part;
        int key;
        int velocity;
        float start;  // In seconds, like the length.
        float length;
    };

    // Throws DataError.
    static Score Read(const Json& json);

    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    float seconds = 0;
};

// A seamless stereo loop. Throws std::runtime_error when the sound font cannot be loaded.
Samples Perform(const Score& score, const std::string& soundFontPath);

}  // namespace ember
