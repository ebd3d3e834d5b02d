#include "allies/mercenary.h"

#include "platform/scene/scenes.h"

namespace ember {

Ref<Mercenary> Mercenary::Instance() {
    return FindSingleton<Mercenary>();
}

}  // namespace ember
