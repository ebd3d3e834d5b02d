#include "platform/app/refusal.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace ember {
namespace {

// The message window breaks lines only where it is told to, and would run off the screen.
std::string Wrapped(const std::string& line) {
    constexpr size_t kWidth = 72;
    std::string wrapped = line;
    for (size_t start = 0; wrapped.size() - start > kWidth;) {
        const size_t space = wrapped.rfind(' ', start + kWidth);
        if (space == std::string::npos || space <= start) break;
        wrapped[space] = '\n';
        start = space + 1;
    }
    return wrapped;
}

}  // namespace

void TellWhyItCannotStart(const std::string& line) {
    Log::Error("{}", line);
    // Started from a desktop entry, nobody reads standard error. A drawing-only driver has nowhere to show a window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // The window's own loop never looks at the quit that SDL makes of these; with nothing to save, they end it.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Emberdelve cannot start", Wrapped(line).c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace ember
