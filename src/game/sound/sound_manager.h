#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ember {

class Pool;

struct soundPool {
    Ref<Pool> pool;
    float fPlayTime = 0;  // Real time of the last start.
};

// Plays the game's short sounds by name, from the pools below it, and owns the mixer's volumes.
// The first one outlasts scene changes; later ones destroy themselves.
class SoundManager : public Component {
public:
    static Ref<SoundManager> Instance();

    // A sound started again this soon after it last started is not heard twice: a volley of hits is heard once.
    static constexpr float kRepeatGuardSeconds = 0.15f;

    // With `bClacTime`, a sound that has only just started is not played again.
    void PlaySound(std::string_view soundName, bool bClacTime = true);
    // Null for an unknown name.
    soundPool* GetSound(std::string_view soundName);
    // Pooled sounds are short and always play to their end.
    void StopSound(std::string_view /*soundName*/) {}
    bool IsPlayingSound(std::string_view /*soundName*/) const { return false; }

    void SetMusicVolmue(float dB);
    void SetEffectVolmue(float dB);
    // Hushes the world's sounds behind a window; the interface keeps its volume.
    void PauseEffectVolmue();
    void UnPauseEffectVolmue();

    void OnCreate() override;
    void OnStart() override;

    float fMusicVolume = 0;
    float fEffectVolume = 0;

private:
    std::map<std::string, soundPool, std::less<>> soundClips;
};

}  // namespace ember
