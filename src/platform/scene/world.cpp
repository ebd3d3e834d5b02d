/*
 * Runs one simulation: a clock, a list of steps for each phase, and the globals that Global()
 * makes on first use. Step() advances the clock once, then runs fixed steps, phases, component
 * hooks and scheduler work in a set order. The constructor puts the world in `current`, where
 * Current() and Global() look for it, so the world has to be made before anything that uses them
 * and cleared from there last.
 */
#include "platform/scene/world.h"

#include <stdexcept>

#include "platform/core/random.h"
#include "platform/scene/guard.h"
#include "platform/scene/hooks.h"
#include "platform/scene/play_hold.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// A stall (a level being built, the machine asleep) must not make the game leap.
constexpr float kLongestFrame = 0.1f;

World* current = nullptr;

}  // namespace

World::World(WorldSetup worldSetup) : setup(std::move(worldSetup)), phases(static_cast<size_t>(Phase::FrameEnd) + 1) {
    if (current) throw std::logic_error("only one world can run at a time");
    current = this;
    Random::Seed(setup.seed);
    // Made up front, so that globals first used later are destroyed before these, as the
    // destructor goes backwards.
    Global<Hooks>();
    Global<Scheduler>();
    Global<Scenes>();
}

World::~World() {
    closing = true;
    // Scenes, routines and steps go while the globals they may use still exist.
    Global<Scenes>().Clear();
    Global<Scheduler>().Clear();
    Global<Hooks>().EmptyGraveyard();
    for (auto& steps : phases) steps.clear();
    while (!globals.empty()) {
        // The entry leaves the vector before its global is destroyed, so a global made by that
        // destructor is appended and taken down by a later turn of the loop.
        auto [slot, global] = std::move(globals.back());
        globals.pop_back();
        global.reset();
        slots[slot] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Attach(Phase phase, std::function<void()> step) {
    Current().phases[static_cast<size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(step)));
}

size_t World::NewSlot() {
    // Counts across the whole process: a type keeps its slot from one world to the next, while
    // each world starts with an empty table.
    static size_t count = 0;
    return count++;
}

void* World::Keep(size_t slot, Owned global) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = global.get();
    globals.emplace_back(slot, std::move(global));
    return slots[slot];
}

void World::Step(float realSeconds) {
    ++clock.frame;
    clock.real += realSeconds;
    // A frame of 0.5 s adds 0.5 to `real`, but at scale 1 only 0.1 to `scaled`.
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.delta = PlayHold::IsHeld() ? 0 : clock.realDelta * clock.scale;
    clock.scaled += clock.delta;

    Hooks& hooks = Global<Hooks>();
    Scheduler& scheduler = Global<Scheduler>();
    RunPhase(Phase::Input);
    RunFixedSteps();
    RunPhase(Phase::Interpolate);
    hooks.RunStarts();
    RunPhase(Phase::Pointer);
    hooks.RunUpdates();
    scheduler.RunInvocations();
    scheduler.RunFrameWaits();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    hooks.RunLateUpdates();
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Visibility, Phase::Audio}) RunPhase(phase);
    scheduler.RunWaits(Wait::Kind::EndOfFrame);
    hooks.RunDestruction();
    Scenes::ApplyChanges();
    RunPhase(Phase::FrameEnd);
    hooks.EmptyGraveyard();
}

void World::Run(float realSeconds) {
    for (int frames = RoundToInt(realSeconds * kFramesPerSecond); frames > 0; --frames) Step();
}

void World::RunPhase(Phase phase) {
    const auto& steps = phases[static_cast<size_t>(phase)];
    // The size is read again each turn because a step may attach another to its own phase. The
    // unique_ptr keeps the running function in place if the vector then reallocates.
    for (size_t i = 0; i < steps.size(); ++i) Guarded(nullptr, "A frame's phase", *steps[i]);
}

void World::RunFixedSteps() {
    clock.inFixedStep = true;
    // What is left over carries into the next frame: a backlog of 0.015 and a delta of 0.05 give
    // three steps and leave 0.005, which FixedStepFraction() reports as 0.25.
    for (clock.fixedBacklog += clock.delta; clock.fixedBacklog >= Time::kFixedStep;
         clock.fixedBacklog -= Time::kFixedStep) {
        Global<Hooks>().RunFixedUpdates();
        RunPhase(Phase::Physics);
        Global<Scheduler>().RunWaits(Wait::Kind::FixedStep);
    }
    clock.inFixedStep = false;
}

float World::FixedStepFraction() const {
    return static_cast<float>(clock.fixedBacklog / Time::kFixedStep);
}

}  // namespace ember
