#pragma once

namespace ember {

// Hands freed memory back to the system, which the allocator would otherwise keep at the size of the fullest level.
// Takes a few milliseconds, so it belongs behind a loading screen.
void ReturnFreeMemory();

}  // namespace ember
