#pragma once

#include "platform/ui/forward.h"

namespace ember {

class Entity;

// The gateway, the ad service, the store's crediting and the games service. Every scene brings them, so that any can
// be the first.
void AddServices(Entity& sceneRoot);

// video_wait_badge.cpp: for a button that plays a rewarded video; see VideoWait.
ui::Button& WithVideoWait(ui::Button& button);

// host_screens.cpp: gives the local services their screens.
void RegisterHostScreens();

}  // namespace ember
