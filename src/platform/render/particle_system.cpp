/*
 * Runs the emission of an effect and keeps the births and deaths of its particles. Each late
 * update calls Advance, which moves the clock, emits the bursts that fell due, releases held
 * particles whose time is over and erases the dead. Submit then hands the surviving particles to
 * DrawParticles with the same clock. Play and Stop change the emission and release held particles,
 * but leave the others to live out their time.
 */
#include "platform/render/particle_system.h"

#include "platform/render/effect.h"
#include "platform/render/noise.h"
#include "platform/render/particle.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Shared by all systems, each of which starts its seeds 100,003 further on, so that two effects
// begun together do not look alike.
struct EffectSeeds {
    static constexpr std::uint32_t kStride = 100'003;
    std::uint32_t next = 0;
};

// Lets a burst that is due at the very end of the emission fire despite rounding.
constexpr float kSlack = 1e-4f;

}  // namespace

struct ParticleSystem::LayerState {
    // Points into the layers of `effect`, which the system holds for as long as its states exist.
    const EffectLayer* layer;
    // Since Play.
    float nextBurst = 0;
    std::vector<Particle> particles;
};

// Duration and looping are copied, so changing them on one system leaves the shared effect as it
// is.
ParticleSystem::ParticleSystem(std::string_view effectName)
    : effect(LoadEffect(effectName)), seed(Global<EffectSeeds>().next += EffectSeeds::kStride) {
    material.name = effectName;
    duration = effect->duration;
    loops = effect->loops;
    for (const EffectLayer& layer : effect->layers) layers.push_back({&layer});
}

// Defined here because LayerState is incomplete in the header, and destroying the vector needs the
// whole type.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
    for (LayerState& state : layers) {
        Release(state);
        state.nextBurst = state.layer->delay;
    }
    // The clock runs on instead of returning to 0, since particles still in the air count their
    // births on it.
    startTime = clock;
    emitting = fresh = true;
    stopped = false;
}

void ParticleSystem::Stop() {
    for (LayerState& state : layers) Release(state);
    emitting = false;
    stopped = true;
}

void ParticleSystem::Clear() {
    for (LayerState& state : layers) state.particles.clear();
}

bool ParticleSystem::IsAlive() const {
    return emitting || ParticleCount() > 0;
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const LayerState& state : layers) count += state.particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::Advance(float seconds) {
    if (!IsAlive()) return;
    clock += seconds;
    if (emitting) {
        const EmitterPose pose = Pose();
        // On the first step after Play there is no earlier position to spread births from; an old
        // one would draw a streak from wherever the emitter last was.
        if (std::exchange(fresh, false)) lastPosition = pose.position;
        for (LayerState& state : layers) Emit(state, pose, seconds);
        lastPosition = pose.position;
        // Decided after Emit, so the step that passes the end still fires the bursts due before
        // it.
        emitting = loops || clock - startTime < duration;
    }
    for (LayerState& state : layers) {
        // Comes before the erasing and may run every step, as Release leaves finite lives alone.
        if (state.layer->hold && (!emitting || clock - startTime > state.layer->until)) Release(state);
        std::erase_if(state.particles,
                      [&](const Particle& particle) { return clock - particle.birth >= particle.life; });
    }
}

EmitterPose ParticleSystem::Pose() const {
    const Entity& entity = GetEntity();
    return {entity.Position(), effect->upright ? kNoRotation : entity.Rotation(), std::abs(entity.WorldScale().x)};
}

void ParticleSystem::Emit(LayerState& state, const EmitterPose& pose, float step) {
    const EffectLayer& layer = *state.layer;
    const float last = std::min({clock - startTime, layer.until + kSlack, loops ? INFINITY : duration + kSlack});
    // A rate goes before an interval. With neither, the infinite interval leaves a single burst at
    // the layer's delay.
    const float interval = layer.rate > 0 ? 1 / layer.rate : layer.every > 0 ? layer.every : INFINITY;
    for (; state.nextBurst <= last; state.nextBurst += interval) {
        const float birth = startTime + state.nextBurst;
        // Spread along the way that the emitter came in this step, so that a fast shot leaves no gaps.
        EmitterPose bornAt = pose;
        // The share is 0 for a birth right now and 1 for one at the step's start: born 0.025
        // seconds ago in a step of 0.1, a particle starts a quarter of the way back.
        if (step > 0) bornAt.position = Lerp(pose.position, lastPosition, (clock - birth) / step);
        for (int i = 0; i < layer.count; ++i) {
            ++seed;
            // Roll 0 is spent on the life; the rolls used for drawing start at 1.
            const float life = layer.hold ? INFINITY : layer.life.At(HashToUnit(seed, 0));
            state.particles.push_back({birth, life, seed, i, bornAt});
        }
    }
}

void ParticleSystem::Release(LayerState& state) const {
    for (Particle& particle : state.particles) {
        // Ends the life one fade from now: a particle held for 2 seconds gets a life of 2.15.
        if (std::isinf(particle.life)) particle.life = clock - particle.birth + Particle::kHeldFade;
    }
}

// Boxes the emitter and, for layers in the world, the birthplace of the oldest particle, then
// widens this by the effect's scaled reach. Without particles it stays empty.
Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const LayerState& state : layers) {
        if (state.particles.empty()) continue;
        bounds.Include(state.layer->world ? state.particles.front().bornAt.position : Position());
    }
    if (bounds.IsEmpty()) return bounds;
    bounds.Include(Position());
    const float reach = effect->reach * std::abs(GetEntity().WorldScale().x);
    return {bounds.min - reach, bounds.max + reach};
}

void ParticleSystem::Submit(DrawList& list) {
    const EmitterPose pose = Pose();
    for (const LayerState& state : layers) {
        if (!state.particles.empty()) DrawParticles(list, *state.layer, state.particles, clock, pose, material);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
    // Safe to restart after Clear, as no particle is left with a birth counted on the old clock;
    // Play sets the start time anew.
    clock = 0;
}

void ParticleSystem::OnLateUpdate() {
    Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
}

ParticleSystem& AddEffect(Entity& parent, std::string_view effectName, std::string_view childName) {
    Entity& child = parent.AddChild(std::string(childName.empty() ? effectName : childName));
    return child.Add<ParticleSystem>(effectName);
}

}  // namespace ember
