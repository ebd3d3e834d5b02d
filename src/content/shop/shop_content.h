#pragma once

namespace ember {

struct GameScene;

// The menu's shop page, and the purchase confirmation of the message box.
void AddShopPage(GameScene& scene);

}  // namespace ember
