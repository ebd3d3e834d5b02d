#pragma once

#include <functional>

namespace ember::host {

// Runs the answer on the main thread at the start of the next frame, in the order asked, also while time stands still.
void Later(std::function<void()> answer);

}  // namespace ember::host
