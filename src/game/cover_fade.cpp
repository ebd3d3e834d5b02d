/*
 * Steps an image's alpha towards clear or opaque with one routine for both directions. A fade
 * starts from the opposite extreme, whatever the alpha was before.
 */
#include "game/cover_fade.h"

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

constexpr float kOpacityPerSecond = 2;

Routine Fade(Ref<ui::Image> cover, float to, FadeClock clock) {
    cover->GetEntity().SetActive(true);
    for (float opacity = 1 - to;;) {
        // Real time goes on while game time stands still; a fade on the game clock waits with it.
        const float seconds = clock == FadeClock::Real ? Time::RealDelta() : Time::Delta();
        cover->color.a = opacity = MoveTowards(opacity, to, kOpacityPerSecond * seconds);
        if (opacity == to) break;
        co_await NextFrame();
    }
}

}  // namespace

Routine ClearCover(Ref<ui::Image> cover, FadeClock clock) {
    return Fade(cover, 0, clock);
}

Routine DrawCover(Ref<ui::Image> cover) {
    return Fade(cover, 1, FadeClock::Real);
}

}  // namespace ember
