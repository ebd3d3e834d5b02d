#include "services/iap.h"

#include "platform/scene/scenes.h"

namespace ember {

Ref<IAP> IAP::Instance() {
    return FindSingleton<IAP>();
}

}  // namespace ember
