#pragma once

namespace ember {

class Entity;

// The gateway, the ad service, the store's crediting and the games service. Every scene brings them, so that any can
// be the first.
void AddServices(Entity& sceneRoot);

// host_screens.cpp: gives the local services their screens.
void RegisterHostScreens();

}  // namespace ember
