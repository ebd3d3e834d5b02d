/*
 * Renders a score into a stereo loop with FluidSynth. The notes become a sorted list of key
 * changes; the synthesiser writes audio up to the frame of a change, takes the change, and goes on
 * from there, so that notes start and end on their own frames. What rings past the end is folded
 * over the beginning before the loudness is set, since the folding adds samples together and so
 * alters both loudness and peak.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/audio/score.h"

namespace ember {
namespace {

constexpr float kRingSeconds = 5;
constexpr float kMusicLoudness = -23;
constexpr float kLoudnessWindow = 3;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;

// The default comparison goes by frame first and velocity second. At the same frame a release,
// with velocity 0, therefore sorts before a strike, and a repeated key is let go before it sounds
// again instead of being silenced at once.
struct KeyChange {
    size_t frame;
    int velocity;  // 0 lets go.
    int part;
    int key;
    auto operator<=>(const KeyChange&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
};

size_t FrameAt(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

}  // namespace

Samples Perform(const Score& score, const std::string& soundFontPath) {
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.8);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // Declared after the settings, so that it is destroyed before them.
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFontPath.c_str(), 0);
    if (font == FLUID_FAILED) throw std::runtime_error(soundFontPath + " cannot be loaded; install fluid-soundfont-gm");

    // The part's index serves as its MIDI channel, which the key changes below use too.
    for (int part = 0; const Score::Instrument& instrument : score.instruments) {
        fluid_synth_program_select(synth.get(), part, font, instrument.drums ? kDrumBank : 0, instrument.program);
        fluid_synth_cc(synth.get(), part, kVolumeControl, instrument.volume);
        // Maps -1, 0 and 1 to 1, 64 and 127, within the range of a MIDI control.
        fluid_synth_cc(synth.get(), part, kPanControl, static_cast<int>(64 + 63 * instrument.pan));
        fluid_synth_cc(synth.get(), part++, kReverbControl, 90);
    }
    std::vector<KeyChange> changes;
    for (const Score::Note& note : score.notes) {
        changes.push_back({FrameAt(note.start), note.velocity, note.part, note.key});
        changes.push_back({FrameAt(note.start + note.length), 0, note.part, note.key});
    }
    std::sort(changes.begin(), changes.end());

    Samples music{.channels = 2, .values = std::vector<float>(2 * FrameAt(score.seconds + kRingSeconds))};
    size_t written = 0;
    const auto playUntil = [&](size_t frame) {
        float* out = music.values.data() + 2 * written;
        // Both sides write to the same buffer, at offsets 0 and 1 with a stride of 2, which
        // interleaves them. The count cannot be negative because the changes are sorted.
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - written), out, 0, 2, out, 1, 2);
        written = frame;
    };
    for (const KeyChange& change : changes) {
        playUntil(change.frame);
        // A strike with velocity 0 is a release in MIDI, so one call serves both.
        fluid_synth_noteon(synth.get(), change.part, change.key, change.velocity);
    }
    playUntil(music.values.size() / 2);
    music.WrapAround(FrameAt(score.seconds));
    music.Normalise(kMusicLoudness, kLoudnessWindow);
    return music;
}

}  // namespace ember
