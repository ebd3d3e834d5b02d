#pragma once

namespace ember {

enum GameMode { GameMode_Floor = 0, GameMode_Wave = 1 };

// Every fifth level is an arena, fought in waves; the others are floors.
inline constexpr int kLevelsPerArena = 5;

constexpr bool IsArenaLevel(int level) {
    return level % kLevelsPerArena == 0;
}

// Mercenaries marked for the wave party fight beside the hero in an arena, this many at most.
inline constexpr int kWavePartySize = 5;

}  // namespace ember
