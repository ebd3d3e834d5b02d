#pragma once

#include <string>

#include "platform/ui/forward.h"

namespace ember {

class Entity;

// The gateway, the ad service, the store's crediting and the games service. Every scene brings them, so that any can
// be the first.
void AddServices(Entity& sceneRoot);

// video_wait_badge.cpp: for a button that plays a rewarded video; see VideoWait.
ui::Button& WithVideoWait(ui::Button& button);

// video_wait_badge.cpp: once the ads are bought off, a video reward is given at once, and what offered it stops
// speaking of a video: `mark` (the play or film mark, if any) hides and `text` (if any) reads `claimKey` in place of
// `videoKey`. `holder` is the entity whose updates keep it so: the button, or the window that shows `text`.
void SaysVideoUntilAdsBoughtOff(Entity& holder, ui::Image* mark, ui::Text* text = nullptr, std::string videoKey = "",
                                std::string claimKey = "Common_Claim");

// host_screens.cpp: gives the local services their screens.
void RegisterHostScreens();

}  // namespace ember
