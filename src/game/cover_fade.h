#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/ui/forward.h"

// The half-second fades of a screen's black cover. Both end in the frame in which the cover gets there.
namespace ember {

enum class FadeClock { Game, Real };

// The cover stays switched on.
Routine ClearCover(Ref<ui::Image> cover, FadeClock clock);
// In real time.
Routine DrawCover(Ref<ui::Image> cover);

}  // namespace ember
