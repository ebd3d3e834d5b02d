#include "content/content.h"

#include "content/game_scene/game_scene.h"

namespace ember {

void RegisterContent() {
    RegisterGameScene();
}

}  // namespace ember
