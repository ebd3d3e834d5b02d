#include "platform/physics/trigger_contacts.h"

#include "platform/physics/body.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/guard.h"

namespace ember {
namespace {

constexpr int kMostSweepSamples = 12;
// Halvings of the sample's share of the step that find when the touch began: a shot thicker than its step is sampled
// once, and would meet what it enters and the wall a metre behind it at the same moment.
constexpr int kTouchHalvings = 6;

bool MayTouch(const ColliderState& a, const ColliderState& b) {
    return &a != &b && (a.trigger || b.trigger) && (LayersMetBy(a.layer) >> b.layer & 1) &&
           !(a.body && a.body == b.body);
}

// The earliest share of the step at which a fast collider touches the other, if it does.
std::optional<float> FirstTouch(const ColliderState& mover, const ColliderState& other) {
    const int samples = std::clamp(ToInt(std::ceil(Length(mover.sweep) / mover.thickness)), 1, kMostSweepSamples);
    for (int i = 1; i <= samples; ++i) {
        float touched = static_cast<float>(i) / samples;
        if (!mover.Overlaps(other, mover.sweep * (touched - 1))) continue;
        float clear = static_cast<float>(i - 1) / samples;
        for (int halving = 0; halving < kTouchHalvings && mover.sweep != kZero; ++halving) {
            const float middle = (clear + touched) / 2;
            (mover.Overlaps(other, mover.sweep * (middle - 1)) ? touched : clear) = middle;
        }
        return touched;
    }
    return std::nullopt;
}

// How far apart the middles of the mover and the other lie at that share of the step. What the mover touches at the
// same moment is met nearest its middle first: a shot whose tail reaches back over the shooter's hands, born touching
// a jar that the shooter stands in and the wall beyond it, or a jar at the muzzle and the barrel behind, strikes the
// jar. A bounding box's middle is its shape's, however the shape is turned.
float Apart(const ColliderState& mover, float when, const ColliderState& other) {
    return Distance(FromBullet(mover.volume.Center()) + mover.sweep * (when - 1), FromBullet(other.volume.Center()));
}

}  // namespace

ColliderState* Party::State() const {
    ColliderState* state = collider ? PhysicsSystem::StateOf(*collider) : nullptr;
    return state && state->serial == serial ? state : nullptr;
}

void Party::Tell(const char* hookName, const std::function<void(Component&)>& hook) const {
    const ColliderState* state = State();
    if (!state) return;
    Entity* own = &collider->GetEntity();
    Entity* owner = state->body ? &state->body->GetEntity() : own;
    for (Entity* entity : {own, owner == own ? nullptr : owner}) {
        for (int i = 0; entity && entity->IsActive() && i < entity->ComponentCount(); ++i) {
            Component& component = entity->ComponentAt(i);
            Guarded(&component, hookName, [&] { hook(component); });
        }
    }
}

void TriggerContacts::Find(const std::vector<ColliderState*>& colliders, const ColliderIndex& index) {
    Review();
    for (const ColliderState* state : colliders)
        if (state->moved && state->leaf) Search(*state, index);
    for (ColliderState* state : colliders) {
        state->moved = state->relayered = false;
        state->sweep = kZero;
    }
}

void TriggerContacts::Review() {
    std::erase_if(contacts, [this](const auto& entry) {
        const Contact& contact = entry.second;
        const ColliderState *a = contact.a.State(), *b = contact.b.State();
        if (!a || !b || !a->leaf || !b->leaf) return true;
        const bool holds = !(a->moved || b->moved) || (MayTouch(*a, *b) && a->Overlaps(*b, kZero));
        const Change change = !holds ? Change::Exit : a->relayered || b->relayered ? Change::Reenter : Change::Stay;
        events.push_back({change, 0, contact, 0});
        return !holds;
    });
}

void TriggerContacts::Search(const ColliderState& state, const ColliderIndex& index) {
    btDbvtVolume swept = state.volume;
    swept.SignedExpand(ToBullet(-state.sweep));
    nearby.clear();
    index.Gather(swept, LayersMetBy(state.layer), state.trigger, nearby);
    for (const ColliderState* other : nearby) {
        if (!Intersect(swept, other->volume) || !MayTouch(state, *other)) continue;
        const std::pair<uint64_t, uint64_t> key = std::minmax(state.serial, other->serial);
        if (contacts.contains(key)) continue;
        const auto when = FirstTouch(state, *other);
        if (!when) continue;
        // What it left during this very step is not met again on the way out.
        const auto justLeft = [&](const Event& event) {
            return event.change == Change::Exit &&
                   key == std::pair<uint64_t, uint64_t>(std::minmax(event.contact.a.serial, event.contact.b.serial));
        };
        if (std::ranges::any_of(events, justLeft) && !state.Overlaps(*other, kZero)) continue;
        // The one that is struck hears first, while the shot that struck it is still whole.
        const bool stateFirst = state.trigger == other->trigger ? state.serial < other->serial : !state.trigger;
        const Contact contact =
            stateFirst ? Contact{Party(state), Party(*other)} : Contact{Party(*other), Party(state)};
        contacts.emplace(key, contact);
        events.push_back({Change::Enter, *when, contact, Apart(state, *when, *other)});
    }
}

void TriggerContacts::Report() {
    std::vector<Event> due = std::exchange(events, {});
    std::ranges::stable_sort(
        due, [](const Event& a, const Event& b) { return a.when != b.when ? a.when < b.when : a.apart < b.apart; });
    for (const auto& [change, when, contact, apart] : due) {
        if (!contact.a.State() || !contact.b.State()) continue;
        // Both hear of it, even when the first one's handler switches its own collider off.
        Collider &a = *contact.a.collider, &b = *contact.b.collider;
        reentry = change == Change::Reenter;
        Deliver(change, contact.a, b);
        Deliver(change, contact.b, a);
    }
    reentry = false;
}

void TriggerContacts::Deliver(Change change, const Party& to, Collider& other) {
    to.Tell("A trigger hook", [change, &other](Component& component) {
        if (change == Change::Enter || change == Change::Reenter)
            component.OnTriggerEnter(other);
        else if (change == Change::Exit)
            component.OnTriggerExit(other);
        else if (!(component.unusedHooks & Component::kTriggerStay))
            component.OnTriggerStay(other);
    });
}

}  // namespace ember
