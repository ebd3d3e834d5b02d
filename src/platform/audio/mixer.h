#pragma once

#include <cstddef>
#include <string_view>

namespace ember {

enum class Channel { Music, Effect, Interface };
constexpr std::size_t kMixerChannels = static_cast<std::size_t>(Channel::Interface) + 1;

// The channels' volumes in decibels, 0 at first; -80 and below is silence. Their names are
// "MusicVolume", "EffectVolume" and "UIEffectVolume".
namespace Mixer {
void SetVolume(std::string_view name, float decibels);
float Volume(std::string_view name);
}  // namespace Mixer

// Whether there is a recipe assets/sounds/ of that name, or a score for "music/<name>".
bool SoundExists(std::string_view clip);
// Plays a clip to its end without an entity: a button's click.
void PlayClip(std::string_view clip, Channel channel = Channel::Interface);

}  // namespace ember
