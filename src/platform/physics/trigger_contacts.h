#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/physics/collider_index.h"

namespace ember {

// One side of a contact: it lapses when the collider is switched off, even if it is on again since.
struct Party {
    explicit Party(const ColliderState& state) : collider(state.collider), serial(state.serial) {}

    ColliderState* State() const;
    // Calls `hook` on the components of its entity, and of its body's entity when that is another.
    void Tell(const char* hookName, const std::function<void(Component&)>& hook) const;

    Ref<Collider> collider;
    uint64_t serial;
};

// Which triggers overlap what, from step to step. Only what moved or changed is looked at.
class TriggerContacts {
public:
    void Find(const std::vector<ColliderState*>& colliders, const ColliderIndex& index);
    // Handlers may change anything, so this comes after all the finding.
    void Report();
    bool IsReportingReentry() const { return reentry; }

private:
    enum class Change { Enter, Reenter, Stay, Exit };
    struct Contact {
        Party a, b;
    };
    struct Event {
        Change change;
        float when;  // The share of the step, so that a shot meets the wall before what stands behind it.
        Contact contact;
        float apart;  // The distance between the middles of the mover and the other, at that moment.
    };

    void Review();
    void Search(const ColliderState& state, const ColliderIndex& index);
    static void Deliver(Change change, const Party& to, Collider& other);

    std::map<std::pair<uint64_t, uint64_t>, Contact> contacts;
    std::vector<Event> events;
    std::vector<ColliderState*> nearby;
    bool reentry = false;
};

}  // namespace ember
