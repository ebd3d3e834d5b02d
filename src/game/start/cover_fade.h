#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

// The half-second fades of the scenes before play. Both end in the frame in which the cover gets there.
namespace ember {

namespace ui {
class Image;
}

// On the game clock. The cover stays switched on.
Routine ClearCover(Ref<ui::Image> cover);
// In real time.
Routine DrawCover(Ref<ui::Image> cover);

}  // namespace ember
