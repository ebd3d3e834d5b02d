#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ember {

class Clip;
class Rig;
struct Controller;

// What an animator is playing. The texts live as long as its controller.
struct AnimatorState {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  // 1 at the clip's end, and growing from there

    bool IsTag(std::string_view wanted) const { return tag == wanted; }
    bool Ended(std::string_view wantedTag) const { return IsTag(wantedTag) && normalizedTime >= 1; }
};

// Plays a controller's clips on the model of its entity, and sends their events to that entity's handlers.
// AddAnimator and AttachCharacter (platform/modelling/model.h) make one. Disabling it freezes the model.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const Controller> controller);

    // The state that the integers now select starts inside this call, so State() never reports the old clip's time
    // for it. Writing the same code again changes nothing, unless its tagged clip has ended: that starts over.
    // A code that selects no state leaves the clip playing.
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    // A float scales the speed of the states that name it, and is 1 until it is set.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    // Starts a state by name. A model with clips but no states has one state per clip: Play("open").
    void Play(std::string_view stateName);

    AnimatorState State() const;
    bool InTransition() const { return fadeLeft > 0; }

    // Takes up the model on this entity, or else on its child "Model", or else the first below it. Parameters and
    // the playing clip stay.
    void Rebind();

    // None when no state plays such a clip.
    Clip* FindClip(std::string_view clipName) const;
    const Controller& GetController() const { return *controller; }
    // Logs an error for each event of its clips that nothing on its entity handles, naming the clip and the handler;
    // false if there was one. For the owner to call once it has bound its handlers: a misspelt event is otherwise
    // dropped in silence.
    bool AnswersAllEvents() const;

    // Moves time on and sends the events passed. The frame does this for every enabled animator.
    void Advance(float seconds);

    float speed = 1;  // 0 freezes time and events
    bool unscaledTime = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorList;

    void Select(int state);
    void Enter(int state);
    bool ClipEnded() const;
    bool SendEvents();
    void ShowPose();

    std::shared_ptr<const Controller> controller;
    Ref<Rig> rig;
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, float, std::less<>> floats;

    int selected = -1;  // the head of the chain that `playing` belongs to
    int playing = -1;
    int waiting = -1;  // selected, but held back by a state that plays out
    float time = 0;
    float sentUntil = -1;
    float fadeLeft = 0;
    unsigned entries = 0;  // tells a handler's change of state from none
    bool listed = false;
    bool wasDeactivated = false;
};

}  // namespace ember
