/*
 * Checks the scheme, in lower case, before SDL gets the address; refusals and failures are logged,
 * not returned.
 */
#include "platform/host/web_page.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace ember {

void OpenWebPage(const std::string& address) {
    if (!address.starts_with("https://")) return Log::Warning("Not a web address: \"{}\"", address);
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace ember
