#pragma once

#include <string>
#include <vector>

#include "platform/animation/skeleton.h"

namespace ember {

// Calls the handler of that name on the animator's entity when the clip passes `time`.
struct ClipEvent {
    float time = 0;  // seconds from the clip's start
    std::string handler;
    float number = 0;  // for a handler that takes an int or a float
};

class Clip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loops = false;
    std::vector<std::string> bones;
    std::vector<BonePose> frames;  // evenly spaced rows of one pose per bone, the last at `length`

    // For the clip's maker: a clip is shared by all who play it. Events at one time keep the order of adding.
    void AddEvent(ClipEvent event);
    const std::vector<ClipEvent>& Events() const { return events; }

    // Writes one pose per entry of `bones`. Past the end, a looping clip wraps and any other holds its last pose.
    void Sample(float time, std::vector<BonePose>& poses) const;

private:
    std::vector<ClipEvent> events;  // by time
};

}  // namespace ember
