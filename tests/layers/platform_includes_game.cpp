// Must not compile: the platform knows nothing of the game.
#include "game/gamemanager.h"
