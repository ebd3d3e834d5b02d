#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// A floor's progress: each kill is one step, and the last step calls the boss.
class StepBar : public Component {
public:
    static constexpr float kLength = 485;

    void ResetStepBar(int nStepCount);
    void IncreaseStep();

    Ref<ui::Image> fill;
    Ref<Entity> bubble;
    int nNumStepCount = 0;
    int nCurrentStep = 0;
    float StepbyCount = 0;
    float bubbleEndCoord = kLength;
    Vec2 position{};

private:
    void Draw();
};

}  // namespace ember
