/*
 * Writes the build's version as "v" plus kVersion, then raises both result flags together after
 * 0.2 seconds. OnStart clears them, so CheckVersion has to come after it.
 */
#include "services/version_check.h"

#include "build_settings.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace ember {

void VersionCheck::OnStart() {
    isSamePlayStoreVersion = false;
    bLoadOK = false;
}

void VersionCheck::CheckVersion() {
    _textVersion->SetText(std::string("v") + kVersion);
    Start(CheckStoreVersion());
}

void VersionCheck::QuitGame() {
    World::Current().Quit();
}

Routine VersionCheck::CheckStoreVersion() {
    co_await Seconds(0.2f);
    isSamePlayStoreVersion = true;
    bLoadOK = true;
}

}  // namespace ember
