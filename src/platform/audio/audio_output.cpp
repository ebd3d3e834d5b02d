#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <array>
#include <atomic>
#include <map>
#include <span>
#include <utility>

#include "platform/audio/limiter.h"
#include "platform/audio/recipe.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/first_use.h"

namespace ember {
namespace {

constexpr int kVoices = 48;
constexpr float kFullVolumeDistance = 12;
constexpr int kChannels = 2;
// What the card is handed at a time, 64 ms. The next stretch is asked for with about half of one still to play, and on
// four busy cores the threads that mix it were seen to wake up to 34 ms late: with stretches of 32 ms the sound broke
// up, four to twenty times in a few minutes of play. Effects are heard about 30 ms later for it.
constexpr Uint16 kCardBufferFrames = 2048;

AudioOutput* current = nullptr;

ALuint LoadBuffer(const std::string& bakedName) {
    FirstUseTimer timer("sound");
    timer.name = bakedName;
    const std::string path = BakedPath(bakedName + ".wav");
    const auto file = ReadFile(path);
    const auto wav = file ? ViewWav(*file) : std::nullopt;
    if (!wav) {
        Log::Warning("{} cannot be read", path);
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wav->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav->pcm.data(),
                 static_cast<ALsizei>(wav->pcm.size()), kSampleRate);
    return buffer;
}

}  // namespace

struct AudioOutput::State {
    struct Voice {
        ALuint source = 0;
        ALuint ownBuffer = 0;  // Music is large, so it is held only while it plays.
        int number = 0;
        bool loop = false;
        Playing how;
        // A voice that would otherwise begin or end where its wave stands high, and click, is heard at no gain for a
        // stretch of the mix; the mixer glides to the next gain over the stretch after.
        enum class Stage { Rising, Sounding, Fading } stage = Stage::Sounding;
        unsigned stageSince = 0;  // In stretches mixed.
    };

    Voice* Find(int number) {
        const auto found = std::ranges::find(voices, number, &Voice::number);
        return number == 0 || found == voices.end() ? nullptr : &*found;
    }

    void Begin(Voice& voice, Voice::Stage stage) {
        if (voice.stage == Voice::Stage::Sounding) ++gliding;
        voice.stage = stage;
        voice.stageSince = stretchesMixed.load();
        Apply(voice);
    }

    // A stretch being mixed as a stage began may have missed it; the one after holds it whole.
    void Glide() {
        if (gliding == 0) return;
        for (Voice& voice : voices) {
            if (voice.stage == Voice::Stage::Sounding || stretchesMixed.load() - voice.stageSince < 2) continue;
            if (voice.stage == Voice::Stage::Fading) {
                Release(voice);
            } else {
                voice.stage = Voice::Stage::Sounding;
                --gliding;
                Apply(voice);
            }
        }
    }

    // One that has ended, or else the oldest that does not loop.
    Voice& Spare() {
        return *std::ranges::min_element(voices, {}, [](const Voice& voice) {
            ALint status = 0;
            alGetSourcei(voice.source, AL_SOURCE_STATE, &status);
            return std::tuple(status == AL_PLAYING, voice.loop, voice.number);
        });
    }

    void Apply(const Voice& voice) const {
        const Vec3 position = voice.how.position.value_or(kZero);
        const float gain = voice.stage == Voice::Stage::Sounding
                               ? voice.how.gain * channelGains[static_cast<size_t>(voice.how.channel)]
                               : 0;
        alSourcef(voice.source, AL_GAIN, gain);
        alSourcef(voice.source, AL_PITCH, std::max(voice.how.pitch, 0.01f));
        alSource3f(voice.source, AL_POSITION, position.x, position.y, -position.z);  // OpenAL looks down -Z.
    }

    void Release(Voice& voice) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        if (voice.ownBuffer) alDeleteBuffers(1, &voice.ownBuffer);
        if (voice.stage != Voice::Stage::Sounding) --gliding;
        voice = {.source = voice.source};
    }

    // The mix is rendered on request and finished by the limiter, for the speakers on the card's own thread.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Limiter limiter{kChannels};
    SDL_AudioDeviceID card = 0;
    std::array<Voice, kVoices> voices;
    std::map<std::string, ALuint> effects;
    // A large clip read ahead, behind a loading screen, for its first play.
    std::string preparedClip;
    ALuint prepared = 0;
    std::array<float, kMixerChannels> channelGains{1, 1, 1};
    int lastNumber = 0;
    int gliding = 0;  // Voices not yet or no longer sounding.
    // Counted by whichever thread mixes.
    std::atomic<unsigned> stretchesMixed = 0;
    std::atomic<bool> held = false;
    bool silent = false;  // Seen only by the thread that mixes.

    // While held, the mix stands still and silence is heard. Stopping or going on where the wave stands high would
    // click, so the stretch before is turned down to nothing and the stretch after up from it.
    void Mix(std::span<float> samples) {
        const bool holding = held.load();
        if (holding && silent) {
            std::ranges::fill(samples, 0.0f);
            return;
        }
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / kChannels));
        ++stretchesMixed;
        limiter.Process(samples);
        if (holding != silent) {
            const auto width = static_cast<size_t>(kChannels);
            const size_t frames = samples.size() / width;
            for (size_t frame = 0; frame < frames; ++frame) {
                const float rising = static_cast<float>(frame + 1) / static_cast<float>(frames);
                for (size_t c = 0; c < width; ++c) samples[frame * width + c] *= holding ? 1 - rising : rising;
            }
        }
        silent = holding;
    }
};

namespace {

// The sound library reports every device it tries and fails to open; the one line that matters is ours.
void QuietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AudioOutput::FillCard(void* userdata, unsigned char* stream, int bytes) {
    State& state = *static_cast<State*>(userdata);
    state.Mix({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

AudioOutput::AudioOutput(Kind kind) : state(std::make_unique<State>()) {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kSampleRate,
                                  ALC_OUTPUT_LIMITER_SOFT,
                                  ALC_FALSE,  // ours comes after
                                  0};
    state->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (state->device) state->context = alcCreateContext(state->device, kFormat);
    if (state->context && kind == Kind::Speakers) {
        snd_lib_error_set_handler(QuietSoundLibrary);
        const SDL_AudioSpec wanted{.freq = kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kChannels,
                                   .samples = kCardBufferFrames,
                                   .callback = FillCard,
                                   .userdata = state.get()};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) state->card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!state->card) {
            alcDestroyContext(std::exchange(state->context, nullptr));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!state->context) {
        Log::Info("There is no sound card; playing in silence");
        return;
    }
    alcMakeContextCurrent(state->context);
    for (State::Voice& voice : state->voices) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    }
    for (const auto& entry : Recipes()) state->effects[entry.first] = LoadBuffer("sounds/" + entry.first);
    if (state->card) SDL_PauseAudioDevice(state->card, 0);
    current = this;
}

AudioOutput::~AudioOutput() {
    current = nullptr;
    if (state->card) {
        SDL_CloseAudioDevice(state->card);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (state->context) {
        for (State::Voice& voice : state->voices) {
            state->Release(voice);
            alDeleteSources(1, &voice.source);
        }
        for (const auto& entry : state->effects) alDeleteBuffers(1, &entry.second);
        if (state->prepared) alDeleteBuffers(1, &state->prepared);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state->context);
    }
    if (state->device) alcCloseDevice(state->device);
}

void AudioOutput::Hold(bool held) {
    state->held = held;
}

AudioOutput* AudioOutput::Current() {
    return current;
}

void AudioOutput::Prepare(const std::string& clip) {
    if (state->effects.contains(clip) || state->preparedClip == clip) return;
    if (state->prepared) alDeleteBuffers(1, &state->prepared);
    state->prepared = LoadBuffer(clip);
    state->preparedClip = state->prepared ? clip : "";
}

int AudioOutput::Play(const std::string& clip, const Playing& how) {
    return Start(clip, false, how);
}

int AudioOutput::Loop(const std::string& clip, const Playing& how) {
    return Start(clip, true, how);
}

int AudioOutput::Start(const std::string& clip, bool loop, const Playing& how) {
    const auto effect = state->effects.find(clip);
    const bool isEffect = effect != state->effects.end();
    ALuint buffer = 0;
    if (isEffect) {
        buffer = effect->second;
    } else if (state->preparedClip == clip) {
        buffer = std::exchange(state->prepared, 0);
        state->preparedClip.clear();
    } else {
        buffer = LoadBuffer(clip);
    }
    if (buffer == 0) return 0;
    state->Glide();
    State::Voice& voice = state->Spare();
    state->Release(voice);
    voice = {voice.source, isEffect ? 0 : buffer, ++state->lastNumber, loop, how};
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_LOOPING, loop);
    // A loop goes round seamlessly, so its first sample is seldom silent; an effect's is.
    if (loop)
        state->Begin(voice, State::Voice::Stage::Rising);
    else
        state->Apply(voice);
    alSourcePlay(voice.source);
    if (onVoice) onVoice(voice.number, clip);
    return voice.number;
}

void AudioOutput::Adjust(int number, const Playing& how) {
    state->Glide();
    State::Voice* voice = state->Find(number);
    if (!voice) return;
    voice->how = how;
    state->Apply(*voice);
}

void AudioOutput::Stop(int number) {
    state->Glide();
    State::Voice* voice = state->Find(number);
    if (!voice) return;
    voice->number = 0;
    state->Begin(*voice, State::Voice::Stage::Fading);
    if (onVoice) onVoice(number, {});
}

void AudioOutput::SetChannelGain(Channel channel, float gain) {
    state->channelGains[static_cast<size_t>(channel)] = gain;
    for (const State::Voice& voice : state->voices) state->Apply(voice);
}

Samples AudioOutput::Render(float seconds) {
    const int frames = RoundToInt(seconds * kSampleRate);
    Samples mix{.channels = kChannels, .values = std::vector<float>(kChannels * frames)};
    state->Glide();
    state->Mix(mix.values);
    return mix;
}

}  // namespace ember
