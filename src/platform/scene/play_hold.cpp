/*
 * Counts the enabled holds in one shared counter, so that overlapping ones last until the final
 * one is disabled.
 */
#include "platform/scene/play_hold.h"

#include "platform/scene/world.h"

namespace ember {
namespace {

struct Holds {
    int count = 0;
};

}  // namespace

bool PlayHold::IsHeld() {
    return Global<Holds>().count > 0;
}

void PlayHold::OnEnable() {
    ++Global<Holds>().count;
}

void PlayHold::OnDisable() {
    --Global<Holds>().count;
}

}  // namespace ember
