#include "content/content.h"

#include "content/game_scene/game_scene.h"
#include "content/hero/hero_content.h"

namespace ember {

void RegisterContent() {
    RegisterHero();
    RegisterGameScene();
}

}  // namespace ember
