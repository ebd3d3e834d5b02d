#include "game/exit_portal.h"

#include <utility>

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {

namespace {

struct OpenPortal {
    Ref<ExitPortal> portal;
};

}  // namespace

Ref<ExitPortal> ExitPortal::Opened() {
    const Ref<ExitPortal>& portal = Global<OpenPortal>().portal;
    return portal && portal->GetEntity().IsActive() ? portal : nullptr;
}

void ExitPortal::OnEnable() {
    Global<OpenPortal>().portal = this;
}

void ExitPortal::OnCreate() {
    if (CurrentLevel() == 1) Invoke("ShowArrow", 2, [this] { ShowArrow(); });
}

void ExitPortal::OnTriggerEnter(Collider&) {
    leaving = false;
    ShowButton(true);
}

// The physics steps run before the frame's presses are read, so a press that the last picture showed the button for
// would find it gone when the hero walks out in this frame. Hidden at the frame's end, it is gone from the same
// picture.
void ExitPortal::OnLateUpdate() {
    if (!std::exchange(leaving, false)) return;
    ShowButton(false);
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
