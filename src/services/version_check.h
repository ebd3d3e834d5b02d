#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// Shows the version on the logo screen. There is no store to ask, so the check always passes.
class VersionCheck : public Component {
public:
    void OnStart() override;

    void CheckVersion();
    void QuitGame();

    Ref<ui::Text> _textVersion;
    bool isSamePlayStoreVersion = false;
    bool bLoadOK = false;

private:
    Routine CheckStoreVersion();
};

}  // namespace ember
