#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "game/text/localized_label.h"

namespace ember {
namespace {

using namespace kit;

// A gate between two torches, above the level's number.
void AddGate(Entity& screen) {
    auto& gate = Group(screen, "Gate", {460, 190}).At(Anchor::Center, {0, 225});
    Picture(gate, "Depth", "glow", {620, 460}).Tint(kAccent.WithAlpha(0.2f)).Additive();
    Icon(gate, "dungeon-gate:bronze", 170);
    for (const float side : {-1.0f, 1.0f}) {
        auto& torch = Group(gate, "Torch").At(Anchor::Center, {side * 160, -10});
        Animate(Picture(torch, "Light", "glow", {220, 220})
                    .At(Anchor::Center, {0, 20})
                    .Tint(kAccent.WithAlpha(0.5f))
                    .Additive(),
                "flicker");
        Icon(torch, "fire-bowl:fire", 76);
    }
}

// What the screen says, together at its middle however tall or wide the window is.
Entity& Page(Entity& parent) {
    auto& page = Area(parent, "Page");
    page.GetRect().maxSize = kLargestPage;
    return page;
}

}  // namespace

Entity& AddLoadingScreen(Entity& canvas, Gamemanager& manager) {
    canvas.Add<LabelScreen>().screen = LabelScreen::Name::Loading;
    ReadablePages(canvas, {1180, 720});  // the band of boosts is 1160 units wide
    auto& screen = Picture(canvas, "Loading", "").Fill().Tint(Color::Hex(0x14121a)).Blocking();
    manager.LoadingRoot = screen.GetEntity();
    Picture(screen, "Embers", "embers").Fill().Drawn(ui::Image::Mode::Tiled).Tint(kAccent.WithAlpha(0.35f)).Additive();
    Picture(screen, "Vignette", "vignette").Fill();
    Entity& page = Page(screen);
    AddGate(page);
    manager.loadingTitle = HeadingValue(page, "Title").Font(60).At(Anchor::Center, {0, 96}).Size({600, 76});
    auto& hint =
        Caption(page, "Loading_Hint").Font(18).Align(Anchor::Center).At(Anchor::Center, {0, 28}).Size({960, 52});
    manager.loadingHint = hint.Sibling<LocalizedLabel>();

    ui::Image& progress = Bar(page, "Progress", kAccent, {640, 14});
    Frame(progress).At(Anchor::Bottom, {0, 40});
    manager.loadingAmountImage = progress;
    manager.loadingText =
        Value(page, "Step").Align(Anchor::Center).Font(18).Tint(kMuted).At(Anchor::Bottom, {0, 8}).Size({640, 28});

    // A tap anywhere continues; the plate only says so.
    auto& area = Area(screen, "Continue").Hidden();
    auto& anywhere = Tappable(area).Shortcut(Key::Attack).OnClick(manager, &Gamemanager::LoadEndAndContinue);
    anywhere.showsFeedback = false;
    auto& plate = Button(Page(area), "Loading_Descend", Style::Primary).At(Anchor::Bottom, {0, 90}).Size({300, 60});
    plate.OnClick(manager, &Gamemanager::LoadEndAndContinue);
    ShowKey(plate, Key::Confirm);
    Animate(plate, "swell");
    manager.LoadingContinueBtn = area.GetEntity();
    // Over the tap that continues, so that what goes on it later, as the boosts' buttons, takes its own fingers.
    return Page(screen);
}

}  // namespace ember
