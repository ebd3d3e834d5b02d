/*
 * Fades a full cover image in or out by moving its alpha a little each frame, on the clock that
 * the caller's choice of function brings.
 */
#include "game/start/cover_fade.h"

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

constexpr float kOpacityPerSecond = 2;

Routine Fade(Ref<ui::Image> cover, float to, float (*frameSeconds)()) {
    cover->GetEntity().SetActive(true);
    // Starts at the opposite end, whatever the image's alpha was. A step at 60 frames a second is
    // 2/60, so a fade takes about 30 frames.
    for (float opacity = 1 - to;;) {
        cover->color.a = opacity = MoveTowards(opacity, to, kOpacityPerSecond * frameSeconds());
        if (opacity == to) break;
        co_await NextFrame();
    }
}

}  // namespace

Routine ClearCover(Ref<ui::Image> cover) { return Fade(cover, 0, Time::Delta); }

Routine DrawCover(Ref<ui::Image> cover) { return Fade(cover, 1, Time::RealDelta); }

}  // namespace ember
