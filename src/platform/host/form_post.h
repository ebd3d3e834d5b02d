#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember::host {

// Posts a form of one field to `page` on the server, without holding up the game. `server` is a full address:
// https is checked against the system's certificates, and plain http is used only when the address says so.
// The answer comes once, in a later frame. It is none without a server, after ten seconds, on an error status
// or a redirection, and for a reply of more than a few kilobytes.
void PostForm(const std::string& server, const std::string& page, const std::string& field, const std::string& value,
              std::function<void(const std::optional<std::string>&)> answer);

}  // namespace ember::host
