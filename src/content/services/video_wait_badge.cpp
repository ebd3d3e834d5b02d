#include "content/kit/kit.h"
#include "content/services/services.h"
#include "services/video_wait.h"

namespace ember {

using namespace kit;

ui::Button& WithVideoWait(ui::Button& button) {
    auto& wait = button.GetEntity().Add<VideoWait>();
    // Dark and white, since the button greys all below it meanwhile.
    wait.badge = Picture(button, "VideoWait", "round-button", Vec2(44))
                     .At(Anchor::TopRight, {12, 12})
                     .Tint(Color::Hex(0x2a2430))
                     .Hidden();
    wait.sand =
        Icon(*wait.badge, "hourglass:white", 28).Named("Sand").At(Anchor::Center).Drawn(ui::Image::Mode::FillUp);
    return button;
}

}  // namespace ember
