#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

namespace ember {

struct Effect;
struct EmitterPose;

// Plays one effect of assets/effects/ (see effect.h), with all its layers, at its entity's pose and scale.
// The material's tint multiplies its colours. It never draws on the game's random source.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(std::string_view effectName);
    ~ParticleSystem() override;

    // Starts emitting from the beginning; particles in the air stay.
    void Play();
    // Stops emitting; particles in the air live on, and held ones fade.
    void Stop();
    void Clear();

    // Emitting, or holding live particles.
    bool IsAlive() const;
    // Started and not yet stopped or run out. Unlike IsAlive it does not wait for the last particles after a Stop.
    bool IsPlaying() const { return !stopped && IsAlive(); }
    int ParticleCount() const;

    // Moves the effect on by hand, for galleries and tests.
    void Advance(float seconds);

    Bounds WorldBounds() const override;
    bool IsEffect() const override { return true; }
    void Submit(DrawList& list) override;

    bool playOnEnable = true;
    // For effects in windows that stop the game clock.
    bool unscaledTime = false;
    // Seconds of emission unless it loops; both start as the effect's.
    float duration = 0;
    bool loops = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct LayerState;
    EmitterPose Pose() const;
    void Emit(LayerState& state, const EmitterPose& pose, float step);
    void Release(LayerState& state) const;

    std::shared_ptr<const Effect> effect;
    std::vector<LayerState> layers;
    Vec3 lastPosition{0};
    float clock = 0;
    float startTime = 0;
    std::uint32_t seed = 0;
    bool emitting = false;
    bool stopped = true;
    bool fresh = true;
};

// Makes a child of `parent` that plays the effect whenever it is activated. The child is named like the effect unless
// `childName` is given; reach it with GetEntity(). For an effect on an existing entity: Add<ParticleSystem>(name).
ParticleSystem& AddEffect(Entity& parent, std::string_view effectName, std::string_view childName = {});

}  // namespace ember
