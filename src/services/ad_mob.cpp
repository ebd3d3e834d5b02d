#include "services/ad_mob.h"

#include "platform/scene/scenes.h"

namespace ember {

Ref<AdMob> AdMob::Instance() {
    return FindSingleton<AdMob>();
}

}  // namespace ember
