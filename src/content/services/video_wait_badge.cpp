#include <optional>

#include "content/kit/kit.h"
#include "content/services/services.h"
#include "game/record/my_info.h"
#include "game/text/localized_label.h"
#include "services/video_wait.h"

namespace ember {

using namespace kit;

namespace {

// Without ads a video reward is given at once, and what offered the video says so: the mark hides and the text turns
// to its no-video wording. Checked every frame, since the purchase may be credited while the button shows.
class VideoOrClaim : public Component {
public:
    VideoOrClaim(ui::Image* mark, ui::Text* text, std::string videoKey, std::string claimKey)
        : mark(mark), text(text), videoKey(std::move(videoKey)), claimKey(std::move(claimKey)) {}

    void OnEnable() override { Show(); }
    void OnUpdate() override { Show(); }

private:
    void Show() {
        const bool claim = MyInfo::Instance().currentCharInfo && Record().bNoAds;
        if (shown == claim) return;
        shown = claim;
        if (mark) mark->GetEntity().SetActive(!claim);
        if (text) LocalizedLabel::Follow(*text, claim ? claimKey : videoKey);
    }

    Ref<ui::Image> mark;
    Ref<ui::Text> text;
    std::string videoKey;
    std::string claimKey;
    std::optional<bool> shown;
};

}  // namespace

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

void SaysVideoUntilAdsBoughtOff(Entity& holder, ui::Image* mark, ui::Text* text, std::string videoKey,
                                std::string claimKey) {
    holder.Add<VideoOrClaim>(mark, text, std::move(videoKey), std::move(claimKey));
}

}  // namespace ember
