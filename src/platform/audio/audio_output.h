#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/audio/samples.h"
#include "platform/core/math.h"

namespace ember {

// The sound card. While none exists, or none could be opened, the game says so once and plays in silence. One at a
// time.
class AudioOutput {
public:
    enum class Kind {
        Speakers,
        Loopback,  // Heard only through Render().
    };
    struct Playing {
        Channel channel = Channel::Effect;
        float gain = 1;
        float pitch = 1;
        std::optional<Vec3> position;  // As seen from the listener.
    };

    explicit AudioOutput(Kind kind = Kind::Speakers);
    ~AudioOutput();
    // Null when nothing can be heard.
    static AudioOutput* Current();

    // Reads a clip that is not an effect, such as music, now rather than at its next play. One is held at a time.
    void Prepare(const std::string& clip);
    // Both give the voice's number, or 0 when the clip is not baked. A loop goes round until it is stopped.
    int Play(const std::string& clip, const Playing& how);
    int Loop(const std::string& clip, const Playing& how);
    // Both ignore a voice that has ended.
    void Adjust(int voice, const Playing& how);
    void Stop(int voice);
    void SetChannelGain(Channel channel, float gain);
    // Stops the speakers where the mix stands, and lets them go on from there.
    void Hold(bool held);

    // The next stretch of the mix, in stereo.
    Samples Render(float seconds);

    // Told of every voice as it starts, with its clip, and as it is stopped, with none, so that what is heard can be
    // matched to what played; empty: nobody.
    std::function<void(int voice, const std::string& clip)> onVoice;

private:
    struct State;
    // The card's thread asks for the next stretch of the mix.
    static void FillCard(void* state, unsigned char* stream, int bytes);
    int Start(const std::string& clip, bool loop, const Playing& how);

    std::unique_ptr<State> state;
};

}  // namespace ember
