#pragma once

#include "content/kit/theme.h"
#include "platform/ui/forward.h"

namespace ember {

class Entity;
class Gamemanager;

// The countdown and the banners have a canvas of their own, over the play screen, because they must run on while the
// play screen is hidden.
inline constexpr int kLevelOrder = kit::kHudOrder + 1;

// One page of the menu. Its object covers the menu's body (1216 x 600 or more) and is shown by its tab.
struct MenuPage {
    Entity& body;
    ui::Toggle& tab;
};

struct MenuPages {
    Entity& window;  // shown while the menu is open; panels that float over a page go here
    MenuPage inventory, shop, skills, mercenaries, options;
};

// The "Game" scene while it is being assembled. Each area of the game adds its part through one function that
// receives this; no hook has run yet.
struct GameScene {
    Entity& root;
    Gamemanager& manager;

    // The canvases, back to front.
    Entity& worldCanvas;  // "Canvas(World)"; its child "HealthBar" holds the bars over heads
    Entity& hud;          // "Canvas(Overlay)": hidden while a window covers the game
    MenuPages menu;       // on "Canvas(Menu)"
    Entity& status;       // "Canvas(Status)": never hidden, over the menu; for toasts and the log
    Entity& windows;      // "Canvas(Windows)": never hidden itself
    Entity& notices;      // "Canvas(Overlay2)": over everything but the fade

    Entity& healthBar;      // "Canvas(Overlay)/HealthBar": covers the screen, holds the wallet "Fortune"
    Entity& loadingScreen;  // a page at the screen's middle; the band from 150 to 330 above its bottom is the boosts'
};

// Registers the scene "Game" and the templates of the exit portal and the guardian altar.
void RegisterGameScene();

}  // namespace ember
