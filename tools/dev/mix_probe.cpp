// Hears an arena fight with the whole party as the speakers would, and reports how near the mix comes to full scale.
#include <fmt/format.h>

#include <cmath>

#include "dev/crowded_fight.h"
#include "dev/driver.h"
#include "dev/listen.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "game/gamemanager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr int kChannels = 2;

struct Heard {
    Samples all{.channels = kChannels};
    long atFullScale = 0;  // what a sound card would clip
    std::string voices;    // when each voice started or was stopped
};

int RunMixProbe(const Arguments& arguments) {
    Driver driver(arguments.options);
    AudioOutput sound(AudioOutput::Kind::Loopback);
    Heard heard;
    bool counting = false;
    long frame = 0;
    sound.onVoice = [&](int voice, const std::string& clip) {
        if (counting)
            heard.voices +=
                fmt::format("{:.3f} {} {}\n", static_cast<double>(heard.all.values.size()) / kChannels / kSampleRate,
                            clip.empty() ? "stop" : clip, voice);
    };
    // Heard frame by frame from the start, as the speakers would, so that what is heard keeps pace with play.
    World::Attach(Phase::FrameEnd, [&] {
        const Samples mix = sound.Render(MixSecondsOfFrame(frame++));
        if (!counting) return;
        for (const float value : mix.values) heard.atFullScale += std::abs(value) >= 1;
        heard.all.values.insert(heard.all.values.end(), mix.values.begin(), mix.values.end());
    });

    SavePreparedRecord(arguments.Int("--level"));
    EnterLevel(driver);
    GatherEveryAlly();
    Gamemanager::Instance()->BuildWaveMode();
    EnterLevel(driver);
    counting = true;
    const float seconds = arguments.Float("--seconds");
    FightUnhurt(driver, seconds);
    // Windows that play opens on the way, such as a wave's result, are heard too.
    const double heardSeconds = static_cast<double>(heard.all.values.size()) / kChannels / kSampleRate;
    fmt::print(
        R"({{"secondsHeard":{:.1f},"samples":{},"atFullScale":{},"peak":{:.4f},"peakDb":{:.2f},"loudestSecondDb":{:.2f}}})"
        "\n",
        heardSeconds, heard.all.values.size(), heard.atFullScale, heard.all.Peak(), 20 * std::log10(heard.all.Peak()),
        heard.all.Loudness(1));
    const std::string& wav = arguments.Text("--wav");
    if (wav.empty()) return 0;
    for (const auto& [file, text] : {std::pair{wav, EncodeWav(heard.all)}, std::pair{wav + ".txt", heard.voices}})
        if (const std::error_code failed = ReplaceFile(file, text))
            Log::Error("Cannot write {}: {}", file, failed.message());
    return 0;
}

const Listed<Verb> kVerb{
    {"mix",
     "Plays an arena with the whole party, hearing the mix, and reports its peak and clipped samples",
     {{"--level", "The prepared record's level", 12},
      {"--seconds", "Seconds of fighting", 120.0},
      {"--wav", "Where to keep what was heard, as a WAV file, with the start and stop of each voice in WAV.txt", ""}},
     RunMixProbe}};

}  // namespace
}  // namespace ember
