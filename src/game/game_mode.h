#pragma once

namespace ember {

enum GameMode { GameMode_Floor = 0, GameMode_Wave = 1 };

// Every fifth level is an arena, fought in waves; the others are floors.
inline constexpr int kLevelsPerArena = 5;

constexpr bool IsArenaLevel(int level) {
    return level % kLevelsPerArena == 0;
}

}  // namespace ember
