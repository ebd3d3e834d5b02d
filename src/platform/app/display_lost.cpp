#include "platform/app/display_lost.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/scene/guard.h"

// Last: its macros (None, Bool, Status) would rename the game's own words.
#include <X11/Xlib.h>

namespace ember {
namespace {

std::function<void()>& LastSave() {
    static std::function<void()> save;
    return save;
}

// Xlib ends the process once this returns: nothing may be drawn or asked of the server any more, but the save is
// only files.
int DisplayLost(::Display* display) {
    Log::Info("Closing: the connection to the display {} was lost", DisplayString(display));
    if (const auto& save = LastSave()) Guarded(nullptr, "Closing", save);
    return 0;
}

}  // namespace

void SaveWhenTheDisplayIsLost(std::function<void()> save) {
    LastSave() = std::move(save);
    XSetIOErrorHandler(DisplayLost);
}

}  // namespace ember
