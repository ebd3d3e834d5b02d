#pragma once

#include <string>

namespace ember {

// Hands an "https://" address to the system's browser. Any other address is refused with a warning.
void OpenWebPage(const std::string& address);

}  // namespace ember
