#pragma once

#include <vector>

#include "platform/scene/component.h"

// Three parts that make a body with physics hover and steer by the stick. No scene places them.
namespace ember {

class SoundSource;

class DroneController : public Component {
public:
    float acceleration = 0, rotationRate = 0;
    float turnRotationAngle = 0, turnRoationSeekSpeed = 0.3f;  // How far it banks, and in how many seconds.

private:
    void OnFixedUpdate() override;
    float rotationVelocity = 0;
};

class Thruster : public Component {
public:
    float thrusterStrengh = 0, thrusterDistance = 1;
    std::vector<Ref<Entity>> thrusters;

private:
    void OnFixedUpdate() override;
};

class HoverAudio : public Component {
public:
    static constexpr float LowPitch = 0.8f, HighPitch = 2.5f, SpeedToRevs = 0.5f;
    Ref<SoundSource> hoverSound;

private:
    void OnFixedUpdate() override;
};

}  // namespace ember
