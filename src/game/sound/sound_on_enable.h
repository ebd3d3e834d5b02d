#pragma once

#include <string>

#include "game/sound/sound_manager.h"

namespace ember {

// Plays a pooled sound whenever its entity is switched on. Unlike a SoundSource's, the sound outlasts the entity.
class SoundOnEnable : public Component {
public:
    explicit SoundOnEnable(std::string soundName) : soundName(std::move(soundName)) {}

    void OnEnable() override { SoundManager::Instance()->PlaySound(soundName); }

    std::string soundName;
};

}  // namespace ember
