#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ember {

// Small components that dress an effect's template.

class SoundSource;
class TrailRenderer;

// Turns as the camera does, to face it. No scene places it.
class BillBoard : public Component {
protected:
    void OnUpdate() override;
};

// Runs a trail's texture along it. No scene places it.
class scrollingTrail : public Component {
public:
    Ref<TrailRenderer> tail;
    float scrollSpeed = 0.5f;

protected:
    void OnUpdate() override;
};
using humanMissileTail = scrollingTrail;

// Plays a sound, heard as from the camera, whenever its entity's animator enters a state.
class PlaySoundScript : public Component {
public:
    PlaySoundScript(std::string state, std::string clip) : state(std::move(state)), soundClip(std::move(clip)) {}

    std::string state;
    std::string soundClip;

protected:
    void OnCreate() override;
    void OnEnable() override { wasInState = false; }
    void OnLateUpdate() override;

private:
    Ref<SoundSource> source;
    bool wasInState = false;
};

// Keeps the scale its particles started at. No scene places it.
class ParticleSystemScaler : public Component {
public:
    float particlesScale = 1;
    float oldScale = 0;

protected:
    void OnStart() override { oldScale = particlesScale; }
};

}  // namespace ember
