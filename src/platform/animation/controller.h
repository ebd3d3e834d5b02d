#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace ember {

using IntegerParameters = std::map<std::string, int, std::less<>>;

// Holds while the integer parameter has one of the codes. A parameter that was never set is 0.
struct StateCondition {
    std::string parameter;
    std::vector<int> codes;
};

struct ControllerState {
    std::string name;
    std::shared_ptr<Clip> clip;
    std::string tag;
    std::vector<StateCondition> conditions;  // with none, the state is reached only by name or through `next`
    std::string speedParameter;
    float fadeSeconds = 0.1f;
    int next = -1;          // follows when the clip ends
    bool playsOut = false;  // a return to code 0 waits for the clip's end
};

// Which clip plays for which codes. Shared by every animator of one kind of character.
struct Controller {
    std::vector<ControllerState> states;
    int entrance = -1;  // played on every activation, with the integer parameters back at 0

    // Both give an index into `states`, or -1.
    int Find(std::string_view stateName) const;
    int Match(const IntegerParameters& integers) const;

    Clip* FindClip(std::string_view clipName) const;
    bool HasCode(std::string_view parameter, int code) const;
};

}  // namespace ember
