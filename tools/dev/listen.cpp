// The script's "listen FILE" and "listened", and the pilot's --listen.
#include "dev/listen.h"

#include <fmt/format.h>

#include <memory>

#include "dev/registry.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/core/files.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// What one recording gathers between its start and its stop. A non-null `output` is the sign that
// listening is on; `frame` counts the frames rendered so far and dates the voices.
struct Ears {
    std::unique_ptr<AudioOutput> output;
    std::string file;
    Samples heard{.channels = 2};
    std::string voices;
    long frame = 0;
};

// One object for the whole process, made on first use. Its address never changes, so the callbacks
// can hold a reference to it.
Ears& TheEars() {
    static Ears ears;
    return ears;
}

const Listed<ScriptCommand> kListen{{"listen", [](Driver&, const std::string& file) { StartListening(file); }}};
const Listed<ScriptCommand> kListened{{"listened", [](Driver&, const std::string&) { StopListening(); }}};
// "volumes": the mixer's three volumes in decibels and the time scale, to see what a window hushed or left hushed.
const Listed<ScriptCommand> kVolumes{{"volumes", [](Driver&, const std::string&) {
                                          fmt::print("music {} dB, effects {} dB, interface {} dB, time scale {}\n",
                                                     Mixer::Volume("MusicVolume"), Mixer::Volume("EffectVolume"),
                                                     Mixer::Volume("UIEffectVolume"), Time::Scale());
                                      }}};

}  // namespace

void StartListening(const std::string& file) {
    Ears& ears = TheEars();
    if (ears.output) throw DriverError("already listening");
    if (file.empty()) throw DriverError("expected a file");
    ears.output = std::make_unique<AudioOutput>(AudioOutput::Kind::Loopback);
    ears.file = file;
    // A voice is dated by the frames rendered before it: at 60 frames a second, frame 90 would be
    // written as 1.500. A voice that comes without a clip is written as a stop.
    ears.output->onVoice = [&ears](int voice, const std::string& clip) {
        ears.voices += fmt::format("{:.3f} {} {}\n", static_cast<double>(ears.frame) / World::kFramesPerSecond,
                                   clip.empty() ? "stop" : clip, voice);
    };
    // Renders at the end of each frame just the samples that the frame is due and appends them to
    // the recording. Without an output there is nothing to render.
    World::Attach(Phase::FrameEnd, [&ears] {
        if (!ears.output) return;
        const Samples mix = ears.output->Render(MixSecondsOfFrame(ears.frame++));
        ears.heard.values.insert(ears.heard.values.end(), mix.values.begin(), mix.values.end());
    });
}

// The state is cleared only after both files are written. If one fails, the error leaves the
// recording as it was, still listening, so the command can be given again.
void StopListening() {
    Ears& ears = TheEars();
    if (!ears.output) throw DriverError("not listening");
    for (const auto& [name, text] : {std::pair{".wav", EncodeWav(ears.heard)}, std::pair{".txt", ears.voices}})
        if (const std::error_code failed = ReplaceFile(ears.file + name, text))
            throw DriverError(fmt::format("cannot write {}{}: {}", ears.file, name, failed.message()));
    ears = {};
}

// Takes the difference of two rounded totals instead of rounding each frame, so that the
// remainders never add up. With 100 samples and 60 frames a second, the first three frames would
// get 1, 2 and 2 samples, which makes 5, exactly the share of three frames.
float MixSecondsOfFrame(long frame) {
    const long rendered = frame * kSampleRate / World::kFramesPerSecond;
    const long due = (frame + 1) * kSampleRate / World::kFramesPerSecond;
    return static_cast<float>(due - rendered) / kSampleRate;
}

}  // namespace ember
