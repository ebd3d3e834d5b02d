/*
 * Each frame reads the share of the wait that is left, shows the badge while it is above zero and
 * fills the sand by it; Adjust greys the button by the same test.
 */
#include "services/video_wait.h"

#include "platform/ui/image.h"
#include "services/pubsdk/ad_display.h"

namespace ember {
namespace {

float ShareLeft() {
    return PAdModule::InternalHelper::Instance().PlayingShareLeft(PAdModule::AdType::Video);
}

}  // namespace

void VideoWait::OnUpdate() {
    if (!badge || !sand) return;
    const float left = ShareLeft();
    badge->GetEntity().SetActive(left > 0);
    sand->fill = left;
}

void VideoWait::Adjust(ui::Look& look) const {
    if (ShareLeft() > 0) look.grey = true;
}

}  // namespace ember
