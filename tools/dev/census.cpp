/*
 * Walks the whole entity tree and reads the engine's counters, either to print one line on demand
 * or to append JSON lines to a file during play. A Census hooks itself into the driver's
 * afterStep, gathers step times in Frame, and calls Write once enough frames have passed. The
 * driver takes its step time before that hook runs, so the cost of counting stays out of the
 * figures. The hook holds a pointer to the Census and the destructor uses the driver, so the
 * driver must outlive it.
 */
#include "dev/census.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "dev/driver.h"
#include "dev/memory_use.h"
#include "dev/registry.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/draw/atlas.h"

namespace ember {
namespace {

struct Tally {
    int entities = 0;
    int active = 0;
    int components = 0;
    std::map<std::string, int> byName;
};

// Counts the entity itself and then everything below it, depth first. Inactive entities are
// counted too, and only the active tally tells them apart.
void Count(const Entity& entity, Tally& tally) {
    ++tally.entities;
    if (entity.IsActive()) ++tally.active;
    tally.components += entity.ComponentCount();
    ++tally.byName[entity.Name()];
    for (int i = 0; i < entity.ChildCount(); ++i) Count(entity.Child(i), tally);
}

// The names held most often, which tell what a growing count is made of.
std::string MostNamed(const std::map<std::string, int>& byName, size_t most) {
    std::vector<std::pair<int, std::string>> named;
    named.reserve(byName.size());
    for (const auto& [name, count] : byName) named.emplace_back(count, name);
    // Pairs compare by count first and then by name, both descending. Bat 2, Orc 5 and Rat 2 come
    // out as Orc, Rat, Bat.
    std::ranges::sort(named, std::greater<>());
    // The smaller of the two sizes is used because resize would otherwise pad a short list with
    // empty names.
    named.resize(std::min(named.size(), most));
    std::string list;
    for (const auto& [count, name] : named) {
        std::string quoted;
        for (const char c : name) {
            // Names become JSON keys, where a bare quote or backslash would end or garble the
            // string.
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        list += fmt::format(R"({}"{}":{})", list.empty() ? "" : ",", quoted, count);
    }
    return list;
}

// Adds up the regular files at every depth. A folder that cannot be opened gives an empty walk and
// so 0, not an exception.
long FolderBytes(const std::string& folder) {
    std::error_code error;
    long bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error)) bytes += static_cast<long>(entry.file_size(error));
    return bytes;
}

// What the program's own allocations hold, the driver's included, in use rather than kept for reuse.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and are missing from uordblks, so hblkhd is added to
    // it.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// "memory": one line of what the world holds now, to compare before and after a thing done many times.
const Listed<ScriptCommand> kMemory{
    {"memory", [](Driver&, const std::string&) {
         Tally tally;
         Count(Scenes::Everything(), tally);
         const Scheduler& scheduler = Global<Scheduler>();
         fmt::print(
             "rssMb {} heapMb {:.1f} entities {} components {} renderers {} "
             "sounds {} textures {} atlasPages {} routines {} invocations {}\n",
             ResidentMegabytes(), HeapMegabytes(), tally.entities, tally.components,
             Global<RenderScene>().RendererCount(), FindComponents<SoundSource>(true).size(), Texture::Living(),
             ui::Atlas::Shared().Pages().size(), scheduler.TaskCount(), scheduler.InvocationCount());
     }}};

}  // namespace

// Seconds become frames at 60 a second, rounded down but never below one: 0.5 gives 30, and 0
// counts after every frame.
Census::Census(Driver& driver, const std::string& path, float everySeconds)
    : driver(driver), everyFrames(std::max(1, static_cast<int>(everySeconds * 60))) {
    // Leaves the file closed and the hook untouched, which is how the destructor knows that there
    // is nothing to undo.
    if (path.empty()) return;
    // Appending keeps the lines of earlier runs in the same file.
    file.open(path, std::ios::app);
    if (!file) throw DriverError("cannot write " + path);
    // This replaces whatever hook was set before, as the driver has room for one.
    driver.afterStep = [this] { Frame(); };
}

Census::~Census() {
    // Without this the driver would call into a destroyed Census at its next step.
    if (file.is_open()) driver.afterStep = nullptr;
}

void Census::Frame() {
    const double seconds = driver.LastStepSeconds();
    stepSeconds += seconds;
    worstStepSeconds = std::max(worstStepSeconds, seconds);
    // Write divides by the number of frames, so the sums are cleared only after it has run.
    if (++frames < everyFrames) return;
    Write();
    frames = 0;
    stepSeconds = worstStepSeconds = drawnMilliseconds = 0;
    drawn = 0;
}

// Pictures are timed by the caller. Several between two lines are averaged, and a line without one
// shows 0.0.
void Census::Drawn(double milliseconds) {
    drawnMilliseconds += milliseconds;
    ++drawn;
}

void Census::Write() {
    const World::Clock& clock = World::Current().clock;
    Tally tally;
    Count(Scenes::Everything(), tally);
    const auto particles = FindComponents<ParticleSystem>(true);
    int liveParticles = 0, playing = 0;
    std::map<std::string, int> particleOwners;
    for (const auto& system : particles) {
        // Systems are grouped by the topmost entity above them, which tells whose effects pile up
        // rather than which small part emits them.
        ++particleOwners[system->GetEntity().Top().Name()];
        liveParticles += system->ParticleCount();
        if (system->IsAlive()) ++playing;
    }
    std::map<std::string, int> pooled;
    int allPooled = 0;
    for (const auto& pool : FindComponents<Pool>(true)) {
        // Everything directly under a pool's entity counts as pooled. Pools of the same name are
        // added together.
        pooled[pool->GetEntity().Name()] += pool->GetEntity().ChildCount();
        allPooled += pool->GetEntity().ChildCount();
    }
    const auto sounds = FindComponents<SoundSource>(true);
    const auto soundsPlaying = std::ranges::count_if(sounds, [](const auto& sound) { return sound->IsPlaying(); });
    const Scheduler& scheduler = Global<Scheduler>();
    ui::Atlas& atlas = ui::Atlas::Shared();
    // Real time since this Census was made, unlike the simulated times from the world's clock.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The step time is a mean and the worst is a single frame: 600 frames that took 3 seconds in
    // all give a stepMs of 5.000.
    file << fmt::format(R"({{"wall":{:.0f},"frame":{},"scaled":{:.1f},"real":{:.1f},"stepMs":{:.3f},"worstMs":{:.1f},)",
                        wall, clock.frame, clock.scaled, clock.real, 1000 * stepSeconds / frames,
                        1000 * worstStepSeconds);
    file << fmt::format(R"("drawMs":{:.1f},"rssMb":{},"heapMb":{:.1f},"entities":{},"active":{},"components":{},)",
                        drawn ? drawnMilliseconds / drawn : 0.0, ResidentMegabytes(), HeapMegabytes(), tally.entities,
                        tally.active, tally.components);
    file << fmt::format(R"("particleSystems":{},"particlesPlaying":{},"particles":{},"renderers":{},)",
                        particles.size(), playing, liveParticles, Global<RenderScene>().RendererCount());
    file << fmt::format(R"("sounds":{},"soundsPlaying":{},"textures":{},"uploaded":{},"atlasPages":{},)", sounds.size(),
                        soundsPlaying, Texture::Living(), Texture::Uploaded(), atlas.Pages().size());
    file << fmt::format(R"("atlasGeneration":{},"navMeshes":{},"agents":{},"colliders":{},"bodies":{},)",
                        atlas.Generation(), Navigation::MeshCount(), Navigation::AgentCount(), Physics::ColliderCount(),
                        Physics::BodyCount());
    file << fmt::format(R"("pooled":{},"routines":{},"invocations":{},"errors":{},"saveBytes":{})", allPooled,
                        scheduler.TaskCount(), scheduler.InvocationCount(), Log::ErrorCount(),
                        FolderBytes(driver.Options().saveDir));
    // The long name lists go on the 30th line, the 60th and so on, before the closing brace so
    // that the line stays one JSON object.
    if (++written % kNamesEvery == 0)
        file << fmt::format(R"(,"names":{{{}}},"particleTops":{{{}}},"pools":{{{}}})",
                            MostNamed(tally.byName, kNamesShown), MostNamed(particleOwners, kNamesShown),
                            MostNamed(pooled, kNamesShown));
    // The flush puts each line on disk at once, so a run that crashes still leaves its counts.
    file << "}" << std::endl;
}

}  // namespace ember
