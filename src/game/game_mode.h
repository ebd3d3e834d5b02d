#pragma once

namespace ember {

enum GameMode { GameMode_Floor = 0, GameMode_Wave = 1 };

}  // namespace ember
