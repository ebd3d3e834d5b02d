/*
 * Calls the registration function of each content area in turn, from allies and combat to the game
 * scene. Nothing is built here beyond that, so a new area needs its own call in this list.
 */
#include "content/content.h"

#include "content/allies/allies_content.h"
#include "content/combat/combat_content.h"
#include "content/enemies/enemies.h"
#include "content/game_scene/game_scene.h"
#include "content/hero/hero_content.h"
#include "content/items/items_content.h"
#include "content/menu/menu_content.h"
#include "content/services/services.h"
#include "content/title/title_scenes.h"
#include "content/world/world.h"

namespace ember {

void RegisterContent() {
    RegisterAllies();
    RegisterCombat();
    RegisterHero();
    RegisterEnemies();
    RegisterHostScreens();
    RegisterSkillPage();
    RegisterItems();
    RegisterTitleScenes();
    RegisterWorld();
    RegisterGameScene();
}

}  // namespace ember
