#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// An arena's timeline on the HUD. The markers of the phases to come queue under its right end; when a phase opens,
// its marker rises and slides to the present moment. Phases count from 1.
class WaveProgress : public Component {
public:
    static constexpr int nBarSize = 915;
    static constexpr float kQueueY = -89;

    void Reset();
    void SetFill(float fill);
    // Both routines belong to the arena, so that they go on while a window hides the HUD.
    Routine _MovePhase(int nPhase);
    // Closes the queue up behind a phase that has left it.
    Routine _MoveZeroPhase(int nPhase, Ref<Component> runner);

    Ref<ui::Image> ProgressImage;
    std::array<Ref<Entity>, 5> phaseBar;  // each with a child "Phase" that lights up

private:
    Routine _ZeroMovePhase(Ref<Entity> marker);
};

}  // namespace ember
