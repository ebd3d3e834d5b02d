#include "game/exit_portal.h"

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "platform/scene/entity.h"

namespace ember {

void ExitPortal::OnCreate() {
    if (CurrentLevel() == 1) Invoke("ShowArrow", 2, [this] { ShowArrow(); });
}

void ExitPortal::ShowArrow() {
    GetEntity().Find("Arrow")->SetActive(true);
}

// When the scene unloads, the controller or its button may have gone first.
void ExitPortal::ShowButton(bool shown) {
    const auto manager = Gamemanager::Instance();
    if (manager && manager->NextLevelButton) manager->NextLevelButton->SetActive(shown);
}

}  // namespace ember
