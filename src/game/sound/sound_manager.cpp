/*
 * Plays named sounds from pools and passes volume settings to the mixer. OnStart fills the name
 * table from the pools under the topmost entity, so a sound asked for earlier is not found and
 * stays silent. The volume fields remember the player's settings, which lets a pause change the
 * mixer alone and be undone from the field.
 */
#include "game/sound/sound_manager.h"

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kPausedDecibels = -50;

struct KeptService {
    bool created = false;
};

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    return FindSingleton<SoundManager>();
}

void SoundManager::OnCreate() {
    // The exchange returns the old flag: false for the first manager, which stays, and true for
    // later ones.
    if (std::exchange(Global<KeptService>().created, true))
        GetEntity().DestroyNow();
    else
        Scenes::KeepAcrossScenes(GetEntity());
}

void SoundManager::OnStart() {
    for (const Ref<Pool>& pool : GetEntity().Top().GetAllInChildren<Pool>()) {
        const std::string& name = pool->GetEntity().Name();
        // emplace leaves an existing entry alone, so the first pool of a name is the one that
        // plays.
        if (!soundClips.emplace(name, soundPool{pool}).second) Log::Error("Two sound pools are named \"{}\"", name);
    }
}

void SoundManager::PlaySound(std::string_view soundName, bool bClacTime) {
    soundPool* sound = GetSound(soundName);
    if (!sound) return;
    const float now = Time::RealNow();
    // A dropped repeat does not renew the time: after a start at 10.00 s, one at 10.10 is dropped
    // and one at 10.16 plays.
    if (bClacTime && now - sound->fPlayTime < kRepeatGuardSeconds) return;
    sound->fPlayTime = now;
    sound->pool->Take(kZero);
}

soundPool* SoundManager::GetSound(std::string_view soundName) {
    const auto found = soundClips.find(soundName);
    return found == soundClips.end() ? nullptr : &found->second;
}

void SoundManager::SetMusicVolmue(float dB) {
    fMusicVolume = dB;
    Mixer::SetVolume("MusicVolume", dB);
    Log::Debug("Music volume: {} dB", dB);
}

void SoundManager::SetEffectVolmue(float dB) {
    fEffectVolume = dB;
    Mixer::SetVolume("EffectVolume", dB);
    Mixer::SetVolume("UIEffectVolume", dB);
    Log::Debug("Effect volume: {} dB", dB);
}

void SoundManager::PauseEffectVolmue() {
    // Never louder than the player's own setting, who may have muted the effects.
    Mixer::SetVolume("EffectVolume", std::min(kPausedDecibels, fEffectVolume));
}

void SoundManager::UnPauseEffectVolmue() {
    Mixer::SetVolume("EffectVolume", fEffectVolume);
}

}  // namespace ember
