#pragma once

#include "platform/scene/component.h"

namespace ember {

// Seconds: dark, fading in, held, fading out.
struct FadeTimes {
    float delay = 0;
    float in = 0.2f;
    float hold = 1;
    float out = 0.5f;
};

// Fades every renderer on and below its entity in and out, from each activation.
class Fader : public Component {
public:
    enum class Channel {
        Tint,   // the alpha of "_TintColor"
        Value,  // "_TexAlpha"
    };

    explicit Fader(FadeTimes times, Channel channel = Channel::Tint) : times(times), channel(channel) {}

    void Restart();
    bool FadedOut() const { return time >= times.delay + times.in + times.hold + times.out; }
    // Changes the hold so that the whole fade lasts this long.
    void SetTotalSeconds(float seconds);

    FadeTimes times;

protected:
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

private:
    void Apply();

    Channel channel;
    float time = 0;
};

}  // namespace ember
