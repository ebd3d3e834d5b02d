/*
 * Runs a controller's states for each animator. SetInteger() and Play() choose a state through
 * Select() and Enter(); each frame the list calls Advance(), which moves time, sends the events
 * passed, follows the chain of states and shows the pose. Event handlers run in the middle of this
 * and may change the state or destroy the animator, so the code checks for both after each event.
 */
#include "platform/animation/animator.h"

#include <cmath>
#include <set>

#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"
#include "platform/scene/guard.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {

// The animators that the frame moves on.
class AnimatorList {
public:
    AnimatorList() {
        World::Attach(Phase::Animation, [this] { Step(); });
    }

    // The flag keeps an animator that is disabled and enabled again within a frame from being
    // listed, and so advanced, twice.
    void Add(Animator& animator) {
        if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
    }

private:
    void Step() {
        // By index, because a handler may enable another animator.
        for (size_t i = 0; i < animators.size(); ++i) {
            // A copy, because an animator added by a handler may move the vector's storage.
            const Ref<Animator> animator = animators[i];
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            animator->Advance(animator->unscaledTime ? Time::RealDelta() : Time::Delta());
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (!animator) return true;
            // Clearing the flag lets OnEnable() list the animator again.
            animator->listed = animator->IsActiveAndEnabled();
            return !animator->listed;
        });
    }

    std::vector<Ref<Animator>> animators;
};

// Tries the entrance, then the state that matches with every parameter at 0, then "idle". With
// none of them `playing` stays -1 and no pose is shown.
Animator::Animator(std::shared_ptr<const Controller> controller) : controller(std::move(controller)) {
    const Controller& states = *this->controller;
    int first = states.entrance;
    if (first < 0) first = states.Match(integers);
    if (first < 0) first = states.Find("idle");
    if (first >= 0) Select(first);
}

void Animator::OnCreate() {
    Rebind();
}

void Animator::OnEnable() {
    Global<AnimatorList>().Add(*this);
    if (std::exchange(wasDeactivated, false) && controller->entrance >= 0) {
        integers.clear();
        // With nothing playing, Enter() starts without a fade, so the pose from before the
        // deactivation does not blend in.
        playing = -1;
        Select(controller->entrance);
        ShowPose();
    }
}

void Animator::OnDisable() {
    // Switching off the animator alone leaves its entity active, so enabling it again goes on with
    // the clip instead of replaying the entrance.
    wasDeactivated = !GetEntity().IsActive();
}

// Matches before and after the write, because a changed value may still select the same state, and
// that must not restart its clip.
void Animator::SetInteger(std::string_view parameter, int value) {
    const bool changed = GetInteger(parameter) != value;
    const int before = controller->Match(integers);
    integers.insert_or_assign(std::string(parameter), value);
    const int wanted = controller->Match(integers);
    if (wanted < 0) return;

    if (!changed || wanted == before) {
        if (!changed && value != 0 && wanted == selected && ClipEnded() && !State().tag.empty()) Select(wanted);
    } else if (value == 0 && playing >= 0 && controller->states[playing].playsOut && !ClipEnded()) {
        // Advance() selects it once the clip, and any chain of `next` states behind it, has ended.
        waiting = wanted;
    } else {
        Select(wanted);
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = integers.find(parameter);
    return found == integers.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    floats.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = floats.find(parameter);
    return found == floats.end() ? 1 : found->second;
}

void Animator::Play(std::string_view stateName) {
    const int state = controller->Find(stateName);
    if (state < 0) return Log::Error("{}: no animation named \"{}\"", GetEntity().Path(), stateName);
    Select(state);
}

AnimatorState Animator::State() const {
    if (playing < 0) return {};
    const ControllerState& state = controller->states[playing];
    return {state.name, state.tag, time / state.clip->length};
}

void Animator::Rebind() {
    const Entity& owner = GetEntity();
    rig = owner.Get<Rig>();
    if (const Ref<Entity> model = owner.Find("Model"); !rig && model) rig = model->GetInChildren<Rig>(true);
    if (!rig) rig = owner.GetInChildren<Rig>(true);
    ShowPose();
}

Clip* Animator::FindClip(std::string_view clipName) const {
    return controller->FindClip(clipName);
}

bool Animator::AnswersAllEvents() const {
    bool answered = true;
    std::set<const Clip*> seen;
    for (const ControllerState& state : controller->states) {
        if (!seen.insert(state.clip.get()).second) continue;
        for (const ClipEvent& event : state.clip->Events()) {
            if (GetEntity().Handles(event.handler)) continue;
            Log::Error("{}: nothing handles {} of the clip {}", GetEntity().Path(), event.handler, state.clip->name);
            answered = false;
        }
    }
    return answered;
}

// One call may pass through several states. At rate 2, a clip of 0.5 seconds at time 0.4 that gets
// 0.1 seconds reaches 0.6; the 0.1 too much, divided by the rate, leaves 0.05 seconds for the next
// state.
void Animator::Advance(float seconds) {
    seconds *= speed;
    while (playing >= 0 && seconds > 0) {
        const ControllerState& state = controller->states[playing];
        const float rate = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
        if (!(rate > 0)) break;
        time += seconds * rate;
        fadeLeft -= seconds * rate;

        const Ref<Animator> self = this;
        // After a destroying handler no member may be touched. After a change of state the rest of
        // the frame's time is dropped, so the new clip shows its start.
        if (!SendEvents()) {
            if (!self) return;
            break;
        }
        if (time < state.clip->length || (state.next < 0 && waiting < 0)) break;
        // The minimum keeps a clip that had run past its end earlier from handing on more time
        // than this step had.
        seconds = std::min(seconds, (time - state.clip->length) / rate);
        // Enter() leaves `selected` and `waiting` as they are, so a held state survives the whole
        // chain.
        if (state.next >= 0)
            Enter(state.next);
        else
            Select(waiting);
    }
    ShowPose();
}

void Animator::Select(int state) {
    selected = state;
    waiting = -1;
    Enter(state);
}

void Animator::Enter(int state) {
    if (rig) rig->BeginFade();
    fadeLeft = playing < 0 ? 0 : controller->states[state].fadeSeconds;
    playing = state;
    time = 0;
    // Below zero, so that an event at time 0 still counts as passed.
    sentUntil = -1;
    ++entries;
}

bool Animator::ClipEnded() const {
    if (playing < 0) return false;
    const Clip& clip = *controller->states[playing].clip;
    return !clip.loops && time >= clip.length;
}

// False when a handler has changed the state, or switched off or destroyed the animator.
bool Animator::SendEvents() {
    const std::shared_ptr<Clip> clip = controller->states[playing].clip;
    // The range excludes `from` and includes `to`, so successive calls send an event once per lap.
    // A looping clip of 1 second going from 0.9 to 1.1 sends its event at 0 as moment 1.0.
    const float from = std::exchange(sentUntil, time);
    const float to = time;
    const Ref<Animator> self = this;
    const unsigned entry = entries;

    const auto lapAt = [&](float moment) { return clip->loops ? ToInt(moment / clip->length) : 0; };
    for (int lap = std::max(0, lapAt(from) - 1); lap <= lapAt(to); ++lap) {
        for (size_t i = 0; i < clip->Events().size(); ++i) {
            const float moment = static_cast<float>(lap) * clip->length + clip->Events()[i].time;
            if (moment <= from || moment > to) continue;
            const ClipEvent event = clip->Events()[i];
            Guarded(this, "an animation event", [&] { GetEntity().Send(event.handler, {event.number, {}}); });
            // Counting entries also catches a handler that restarts the same state, which
            // comparing `playing` would miss.
            if (!self || entries != entry || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::ShowPose() {
    if (!rig || playing < 0) return;
    const ControllerState& state = controller->states[playing];
    // With 0.025 of 0.1 seconds left, the weight is 0.75 before smoothing. A positive `fadeLeft`
    // implies a positive `fadeSeconds`, so the division holds.
    rig->Show(state.clip, time, fadeLeft > 0 ? SmoothStep(1 - fadeLeft / state.fadeSeconds) : 1);
}

}  // namespace ember
