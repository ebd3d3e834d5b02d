/*
 * Turns a model's state entries into a controller. Each state gets a generated clip, which states
 * that name the same clip share, and its settings and conditions are read from its entry. Links
 * between states are resolved in a second pass, once all of them exist.
 */
#include "platform/modelling/controller_generator.h"

#include "platform/animation/controller.h"
#include "platform/modelling/clip_generator.h"
#include "platform/modelling/model_source.h"

namespace ember {
namespace {

void AddConditions(ControllerState& state, const Json& when) {
    for (const auto& [parameter, codes] : when.Members()) {
        StateCondition& condition = state.conditions.emplace_back(StateCondition{parameter, {}});
        // A lone code counts as a list of one: 3 and [3] both give {3}.
        for (const Json& code : codes.IsArray() ? codes.Items() : std::vector{codes})
            condition.codes.push_back(code.AsInt());
    }
}

}  // namespace

Controller GenerateController(const ModelSource& source, const Armature& armature, const Mesh& body) {
    Controller controller;
    std::map<std::string, std::shared_ptr<Clip>> clips;
    const auto addState = [&](const std::string& name, const Entry& clipEntry) -> ControllerState& {
        // Keyed by the clip's name, not the state's, so a clip that several states play is
        // generated once.
        std::shared_ptr<Clip>& clip = clips[clipEntry.name];
        if (!clip) clip = std::make_shared<Clip>(GenerateClip(clipEntry, source, armature, body));
        ControllerState& state = controller.states.emplace_back();
        state.name = name;
        state.clip = clip;
        return state;
    };

    // Without state settings, each clip becomes a state of its own name, with no conditions or
    // links.
    if (!source.settings["states"].Exists()) {
        for (const Entry& clip : source.clips.entries) addState(clip.name, clip);
        return controller;
    }

    for (const Entry& entry : source.states.entries) {
        entry.AllowKeys({"clip", "when", "tag", "speed", "fade", "next", "playsOut", "entrance"});
        const Entry* clip = source.clips.Find(entry.Get("clip", entry.name));
        if (!clip) entry["clip"].Fail("no clip has that name");
        // Read before the state is added, so the size is its index: 2 for the third entry. The
        // last entry marked wins.
        if (entry.Get("entrance", false)) controller.entrance = static_cast<int>(controller.states.size());

        ControllerState& state = addState(entry.name, *clip);
        state.tag = entry.Get("tag", "");
        state.speedParameter = entry.Get("speed", "");
        state.fadeSeconds = entry.Get("fade", state.fadeSeconds);
        state.playsOut = entry.Get("playsOut", false);
        AddConditions(state, entry["when"]);
        // Added only to a state with conditions of its own; one without stays unconditional.
        if (!state.conditions.empty()) AddConditions(state, source.fileConditions.at(entry.name));
    }
    // A state may name one that comes later in the list, so this waits until all are added.
    for (ControllerState& state : controller.states) {
        const Json next = (*source.states.Find(state.name))["next"];
        if (!next.Exists()) continue;
        state.next = controller.Find(next.AsString());
        if (state.next < 0) next.Fail("no state has that name");
    }
    return controller;
}

}  // namespace ember
