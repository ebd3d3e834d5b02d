#pragma once

#include <string>

#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace ember {

// Plays one clip. It runs on real time, and knows when the clip ends with or without a sound card.
class SoundSource : public Component {
public:
    explicit SoundSource(std::string clip = {}, Channel channel = Channel::Effect)
        : clip(std::move(clip)), channel(channel) {}

    std::string clip;
    Channel channel;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Switches the entity off when the clip has ended, ready for the next activation.
    bool deactivateWhenDone = false;
    // Panned and faded by where it is from the SoundListener.
    bool positional = false;
    // A clip that does not loop plays to its end though the entity is switched off, from where it was then: a
    // burst's tail outlasts its sparks.
    bool ringsOut = false;

    // From the start; does nothing while switched off.
    void Play();
    // Reads a long clip ahead of its play, so that starting it takes no time.
    void Prepare() const;
    void Stop();
    bool IsPlaying() const { return playing; }
    // In seconds, at pitch 1.
    float Length() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    bool playing = false;
    float secondsLeft = 0;
    float variation = 1;  // This play's own pitch.
    int voice = 0;
};

// The ear for positional sounds; the one switched on last counts.
class SoundListener : public Component {
public:
    void OnEnable() override;
};

// A switched-off child that plays the clip when activated, then switches itself off.
Entity& AddOneShotSound(Entity& parent, std::string name, std::string clip, Channel channel = Channel::Effect);
// A child that loops the score assets/music/<track>.json while it is active.
Entity& AddMusic(Entity& parent, std::string name, std::string_view track);

}  // namespace ember
