#include "services/gpgs_util.h"

#include "platform/scene/scenes.h"

namespace ember {

Ref<GPGSUtil> GPGSUtil::Instance() {
    return FindSingleton<GPGSUtil>();
}

}  // namespace ember
