#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/samples.h"

namespace ember {

// A value that glides through evenly spaced points over a layer's life. In a recipe: a number or a list.
struct Glide {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float share) const;
};

// One layer of a sound. In a recipe it is an object with these keys, or the name of a layer in
// assets/sounds/layers.json, or an object with "use": that name and the keys to change.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle, Metal, Glass, String, Voice };

    Wave wave = Wave::Noise;                // "wave", in lower case.
    float at = 0;                           // "at": its start, in seconds.
    float seconds = 0;                      // "for"
    float gain = 1;                         // "gain": layers are brought to the same peak first.
    Glide hz;                               // "hz": the pitch; for a crackle, grains a second.
    float attack = 0.002f;                  // "attack": seconds to full strength.
    float decay = 2;                        // "decay": how steeply it dies away; 0.3 nearly holds, 4 is a tick.
    Glide low, high, band;                  // "low", "high", "band": filters' frequencies.
    float q = 0.8f;                         // "q": their resonance.
    float drive = 0;                        // "drive": distortion.
    float vibratoHz = 0, vibratoDepth = 0;  // "vibrato": [hz, share of the pitch]
    float tremoloHz = 0, tremoloDepth = 0;  // "tremolo": [hz, share of the gain]
    std::string vowels = "a";               // "vowels": what a voice glides through, of a, e, i, o, u.
    float throat = 1;                       // "throat": below 1 for a large creature.
    float rough = 0.2f;                     // "rough": a voice's rasp, 0 to 1.
    std::vector<float> notes{0};            // "notes": plays it once for each, that many semitones up...
    float gap = 0;                          // "gap": ...this many seconds apart.
};

// The files of assets/sounds/ map names to recipes.
struct Recipe {
    std::vector<SoundLayer> layers;  // "layers"
    float level = 0;                 // "level": decibels above or below the usual effect.
    float room = 0.12f;              // "room": how much reverberation.
    float vary = 0.06f;              // "vary": the share by which each play's pitch may differ.
    float loopSeconds = 0;           // "loop": made to repeat seamlessly at this length.
    bool onInterface = false;        // "interface": its pool plays on the interface channel.

    float Seconds() const;
};

// Read once. Throws DataError.
const std::map<std::string, Recipe, std::less<>>& Recipes();

Samples Synthesise(const Recipe& recipe);

}  // namespace ember
