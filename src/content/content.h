#pragma once

namespace ember {

// Registers every template and scene of the game with the running world.
void RegisterContent();

inline constexpr char kFirstScene[] = "Logo";

}  // namespace ember
