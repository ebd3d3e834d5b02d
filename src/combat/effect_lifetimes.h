#pragma once

#include "platform/scene/component.h"

namespace ember {

// Small components that end an effect when it has had its time.

class ParticleSystem;
class SoundSource;

// Logs an error when `particles` is none.
void RequireParticles(const Component& owner, const Ref<ParticleSystem>& particles);

// A pooled effect that follows what it was taken at, for a set time.
class TimedHitDisable : public Component {
public:
    explicit TimedHitDisable(float seconds) : DisableTime(seconds) {}

    float timer = 0;
    float DisableTime;
    float fCameraDistance = 0;

protected:
    void OnEnable() override { timer = 0; }
    void OnDisable() override;
    void OnUpdate() override;
};

// An explosion that hurts in its first moment and ends with its particles.
class Explosion01Disable : public Component {
public:
    Ref<ParticleSystem> Particles;
    Ref<Entity> Coll;
    float fTime = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

class SelfParticleSystemDisable : public Component {
public:
    Ref<ParticleSystem> Particle;

protected:
    void OnCreate() override;
    void OnEnable() override { RequireParticles(*this, Particle); }
    void OnUpdate() override;
};

// Switches its entity off once its sound has finished. No scene places it.
class SoundDisable : public Component {
public:
    Ref<SoundSource> audiosrc;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// For a pooled flash that something else switches off. No scene places it.
class FlashDisable : public Component {
public:
    float fCameraDistance = 0;

protected:
    void OnDisable() override;
};

// Counted from its creation. No scene places it.
class Destroy : public Component {
public:
    float lifetime = 2;

protected:
    void OnCreate() override;
};

// Counted from its start. No scene places it.
class SelfDestruct : public Component {
public:
    float selfdestruct_in = 4;

protected:
    void OnStart() override;
};

// Counted only while it is active. No scene places it.
class DestroyByTime : public Component {
public:
    float lifetime = 0;

protected:
    void OnUpdate() override;
};

}  // namespace ember
