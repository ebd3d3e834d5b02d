/*
 * Registers the two title scenes by name and builds the logo scene. Its pictures share one canvas
 * and are added from back to front, from the night sky to the black fade. The Logo component then
 * gets the version check and the fade image that it works with.
 */
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "content/sound/sound_content.h"
#include "content/title/title_scenes.h"
#include "game/start/logo.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "services/version_check.h"

namespace ember {

using namespace kit;

void RegisterTitleScenes() {
    Scenes::Register("Logo", AssembleLogoScene);
    Scenes::Register("CharacterSelect", AssembleCharacterScene);
}

void AssembleLogoScene(Entity& root) {
    AddSoundManager(root);
    AddServices(root);
    root.AddChild("Camera").Add<Camera>();
    Entity& canvas = Overlay(root.AddChild("Canvas"));
    Picture(canvas, "Night", "").Fill().Tint(Color::Hex(0x120f14));
    Picture(canvas, "Embers", "embers").Fill().Drawn(ui::Image::Mode::Tiled).Tint(kAccent.WithAlpha(0.45f)).Additive();
    // The glow is added to what lies beneath, so it has to follow the night and the embers.
    Animate(Picture(canvas, "Heat", "glow", {1100, 760})
                .At(Anchor::Center, {0, 70})
                .Tint(Color::Hex(0xc2400f, 0.42f))
                .Additive(),
            "flicker");
    Picture(canvas, "Vignette", "vignette").Fill();

    // A common parent keeps the rays and the mark centred on each other; both are larger than its
    // 260.
    auto& emblem = Group(canvas, "Emblem", Vec2(260)).At(Anchor::Center, {0, 110});
    Rays(emblem, "Rays", 560).Tint(kAccent.WithAlpha(0.22f));
    Picture(emblem, "Mark", "emblem", Vec2(280));
    HeadingValue(canvas, "Title", "EMBERDELVE").Font(104).At(Anchor::Center, {0, -96}).Size({1000, 130});
    Picture(canvas, "Ornament", "ornament", {520, 20}).At(Anchor::Center, {0, -170});

    auto& logo = root.AddChild("Logo").Add<Logo>();
    // Sits on the same entity as Logo, and needs its text field set as well as the link.
    logo.versionCheck = logo.GetEntity().Add<VersionCheck>();
    logo.versionCheck->_textVersion =
        Value(canvas, "Version").Font(kSmallFont).Tint(kMuted).At(Anchor::BottomRight, {-24, 16});
    // Added last to lie over everything else, the version text included.
    logo.FadeImage = Picture(canvas, "Fade", "").Fill().Tint(kBlack);
}

}  // namespace ember
