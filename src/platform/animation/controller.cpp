/*
 * Searches the states in order, and the first that fits wins, so their order is their priority.
 * Failure gives -1 or null.
 */
#include "platform/animation/controller.h"

#include <algorithm>

namespace ember {

int Controller::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &ControllerState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int Controller::Match(const IntegerParameters& integers) const {
    const auto holds = [&](const StateCondition& condition) {
        const auto parameter = integers.find(condition.parameter);
        return std::ranges::count(condition.codes, parameter == integers.end() ? 0 : parameter->second) > 0;
    };
    // A state without conditions would pass all_of, so it is ruled out first. If one state wants
    // code 1 and a later one takes 1 or 2, code 1 selects the earlier.
    const auto found = std::ranges::find_if(states, [&](const ControllerState& state) {
        return !state.conditions.empty() && std::ranges::all_of(state.conditions, holds);
    });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// The state's shared pointer keeps the clip alive; the caller only borrows it.
Clip* Controller::FindClip(std::string_view clipName) const {
    for (const ControllerState& state : states) {
        if (state.clip->name == clipName) return state.clip.get();
    }
    return nullptr;
}

// Looks at single conditions, so true does not mean that the code alone selects a state.
bool Controller::HasCode(std::string_view parameter, int code) const {
    for (const ControllerState& state : states) {
        for (const StateCondition& condition : state.conditions) {
            if (condition.parameter == parameter && std::ranges::count(condition.codes, code) > 0) return true;
        }
    }
    return false;
}

}  // namespace ember
