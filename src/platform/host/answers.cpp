/*
 * Holds back the answers of the host services until the input phase, so that a caller never gets
 * its answer from inside its own call. Later appends to one shared queue, and Deliver empties it
 * in the order of asking.
 */
#include "platform/host/answers.h"

#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/host/faults.h"
#include "platform/scene/world.h"

namespace ember::host {
namespace {

struct Outbox {
    Outbox() {
        World::Attach(Phase::Input, [this] { Deliver(); });
    }

    void Deliver() {
        // The queue is swapped for an empty one first. An answer may call Later itself, which
        // would otherwise grow the vector during the loop; what it adds waits for the next
        // delivery.
        for (const auto& answer : std::exchange(waiting, {})) {
            try {
                answer();
            } catch (const std::exception& error) {
                // Caught for each answer, so that one failure does not cost the others their turn.
                Log::Error("An answer of the host failed: {}", error.what());
            }
        }
    }

    std::vector<std::function<void()>> waiting;
};

}  // namespace

void Later(std::function<void()> answer) {
    Global<Outbox>().waiting.push_back(std::move(answer));
}

FaultPlan& Faults() {
    return Global<FaultPlan>();
}

}  // namespace ember::host
