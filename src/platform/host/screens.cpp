/*
 * Holds the one shared set of screens the services call.
 */
#include "platform/host/screens.h"

#include "platform/scene/world.h"

namespace ember::host {

Screens& HostScreens() {
    return Global<Screens>();
}

}  // namespace ember::host
