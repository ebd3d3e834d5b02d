/*
 * Keeps each channel's volume in decibels, passes the matching gain to the audio output when there
 * is one, and starts sounds that belong to no entity. The decibels are stored before the output is
 * looked up, so Volume returns what was set even without an output.
 */
#include "platform/audio/mixer.h"

#include <array>

#include "platform/audio/audio_output.h"
#include "platform/audio/recipe.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kSilence = -80;

struct Volumes {
    std::array<float, kMixerChannels> decibels{};
};

// The names stand in the order of the Channel enumerators, because SetVolume casts the index found
// here to a Channel.
size_t ChannelNamed(std::string_view name) {
    constexpr std::array<std::string_view, kMixerChannels> kNames{"MusicVolume", "EffectVolume", "UIEffectVolume"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument(fmt::format("the mixer has no \"{}\"", name));
    return found - kNames.begin();
}

}  // namespace

void Mixer::SetVolume(std::string_view name, float decibels) {
    const size_t channel = ChannelNamed(name);
    Global<Volumes>().decibels[channel] = decibels;
    // At -80 the gain is exactly 0, where DecibelsToGain would still give 0.0001.
    if (AudioOutput* output = AudioOutput::Current())
        output->SetChannelGain(static_cast<Channel>(channel), decibels <= kSilence ? 0 : DecibelsToGain(decibels));
}

float Mixer::Volume(std::string_view name) {
    return Global<Volumes>().decibels[ChannelNamed(name)];
}

bool SoundExists(std::string_view clip) {
    return clip.starts_with("music/") ? AssetExists(fmt::format("{}.json", clip)) : Recipes().contains(clip);
}

void PlayClip(std::string_view clip, Channel channel) {
    if (!SoundExists(clip)) return Log::Warning("There is no sound \"{}\"", clip);
    if (AudioOutput* output = AudioOutput::Current()) output->Play(std::string(clip), {.channel = channel});
}

}  // namespace ember
