#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class VersionCheck;

// The first scene: shows the logo, waits for the version check and goes on to the character screen.
class Logo : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void startFade() { Start(FadeOut()); }
    void startGame() { Start(_GoGame()); }

    Ref<ui::Image> FadeImage;
    Ref<VersionCheck> versionCheck;
    bool endFade = false;
    bool bStartGame = false;

private:
    Routine FadeIn();
    Routine FadeOut();
    Routine _GoGame();
};

}  // namespace ember
