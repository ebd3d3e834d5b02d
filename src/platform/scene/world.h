#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ember {

// The frame, in order. Component hooks and routines run between the phases, as noted.
enum class Phase {
    Input,
    // Each fixed step: OnFixedUpdate, then
    Physics,
    // After the fixed steps:
    Interpolate,
    Pointer,
    // OnUpdate, invocations, routines, then
    Navigation,
    Animation,
    // OnLateUpdate, then
    Effects,
    Layout,
    Visibility,
    Audio,
    // End-of-frame waits, destruction, scene changes, then
    FrameEnd,
};

// Everything that differs from one run to the next is handed in here.
struct WorldSetup {
    uint64_t seed = 1;
    // Where the save, the preferences and the host's files live.
    std::string dataFolder;
    // The system's language, as in "de" or "zh_TW".
    std::string locale = "en";
    // See Time::LocalTicks. Unset, the clock starts at a fixed date, a tick later for each seed after the first,
    // and follows the frames.
    std::function<int64_t()> localClock;
};

// One run of the simulation. Only one exists at a time, and it needs no window.
class World {
public:
    explicit World(WorldSetup setup = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();
    // Runs `step` in that phase of every frame from now on; a system calls this from its constructor.
    static void Attach(Phase phase, std::function<void()> step);

    // The frame rate of a run that no display paces, as a simulated one.
    static constexpr int kFramesPerSecond = 60;

    void Step(float realSeconds = 1.0f / kFramesPerSecond);
    // Frames of 1/kFramesPerSecond s, for that many real seconds.
    void Run(float realSeconds);

    const WorldSetup& Setup() const { return setup; }
    // How far this frame lies between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const;
    // Asks the program to end after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }
    // True while the world takes its scenes down for good.
    bool IsClosing() const { return closing; }

    struct Clock {
        double scaled = 0;
        double real = 0;
        double fixedBacklog = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int64_t frame = 0;
        bool inFixedStep = false;
    } clock;

private:
    template <class T>
    friend T& Global();
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    static size_t NewSlot();
    void* Keep(size_t slot, Owned global);
    void RunPhase(Phase phase);
    void RunFixedSteps();

    WorldSetup setup;
    std::vector<std::vector<std::unique_ptr<std::function<void()>>>> phases;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, Owned>> globals;
    bool quitting = false;
    bool closing = false;
};

// The one T of the running world, made on first use. Globals outlast all entities and go in reverse order.
template <class T>
T& Global() {
    static const size_t slot = World::NewSlot();
    World& world = World::Current();
    if (slot < world.slots.size() && world.slots[slot]) return *static_cast<T*>(world.slots[slot]);
    return *static_cast<T*>(
        world.Keep(slot, World::Owned(new T(), [](void* global) { delete static_cast<T*>(global); })));
}

}  // namespace ember
