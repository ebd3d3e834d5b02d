/*
 * Uncovers the logo, starts the version check and, once that has loaded and the versions match,
 * covers the screen and loads the character scene. OnUpdate polls the check's flags, so the scene
 * stays here until both are true.
 */
#include "game/start/logo.h"

#include "game/cover_fade.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "services/version_check.h"

namespace ember {

void Logo::OnStart() {
    FadeImage->Tint(kBlack).GetEntity().SetActive(true);
    Invoke("startFade", 0.1f, [this] { startFade(); });
}

void Logo::OnUpdate() {
    if (bStartGame || !versionCheck->bLoadOK || !versionCheck->isSamePlayStoreVersion) return;
    // Set at once, so that later frames do not queue a second start during the 2.5 seconds.
    bStartGame = true;
    Invoke("startGame", 2.5f, [this] { startGame(); });
}

Routine Logo::FadeIn() {
    endFade = false;
    co_await DrawCover(FadeImage);
    co_await NextFrame();
    endFade = true;
}

Routine Logo::FadeOut() {
    endFade = false;
    co_await ClearCover(FadeImage, FadeClock::Game);
    versionCheck->CheckVersion();
    co_await NextFrame();
    FadeImage->Hidden();
    endFade = true;
}

Routine Logo::_GoGame() {
    co_await FadeIn();
    Scenes::Load("CharacterSelect");
}

}  // namespace ember
