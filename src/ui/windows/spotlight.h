#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// Dims the screen except for the control that a tutorial is teaching. The controls lie on other
// canvases and move with the window's shape, so it follows them on screen.
class Spotlight : public Component {
public:
    struct Subject {
        Ref<ui::Image> frame;  // Marks the subject while it is active and not clear.
        std::string path;      // Of the control; empty for a frame that has a place of its own.
    };

    // Units of this canvas between a followed control and its frame.
    static constexpr float kClearance = 10;

    std::vector<Subject> subjects;
    std::array<Ref<ui::Image>, 4> shades;  // Above, below, left and right of the opening.

private:
    void OnLateUpdate() override;
};

}  // namespace ember
