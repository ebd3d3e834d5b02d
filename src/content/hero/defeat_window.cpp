// The window after a death or a time-out. The hero's states choose which of its buttons show.
#include "content/game_scene/game_scene.h"
#include "content/hero/hero_content.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "game/gamemanager.h"
#include "platform/scene/entity.h"

namespace ember {

void AddDefeatWindow(GameScene& scene) {
    using namespace kit;
    Gamemanager& game = scene.manager;
    Backdrop(scene.hud, "DiePanel").Tint({0.06f, 0, 0, 0.3f}).Hidden();

    auto& window = Dialog(scene.hud, "Die", 440).Hidden();
    HeadingValue(window, "DieMessage").Tint(kBad);
    Divider(window);
    Value(window, "DojunFailMessage");

    // The revivals have keys of their own, away from those of a fight: a blow or a skill pressed as the hero falls
    // must not spend gold or start a video.
    auto& video =
        WithVideoWait(Button(window, "", Style::Primary).Named("Video").OnClick(game, &Gamemanager::ShowRivivalAD));
    // Its text, the revivals left, is the hero's to write; without ads only the film mark goes.
    SaysVideoUntilAdsBoughtOff(video.GetEntity(), &Icon(video, "film-projector:white", 30).Named("Film"));
    ShowKey(video, Key::Video);
    auto& gold = Button(window, "", Style::Positive).Named("RStone").OnClick(game, &Gamemanager::UseRevivalStone);
    Amount(gold, "RStoneIcon", "gold");
    ShowKey(gold, Key::ReviveGold);

    // Esc closes the window and plays on, as it closes every other window; only a time-out offers this.
    ShowKey(Button(window, "Game_Die_KeepExpl").Named("ContinueExplore").OnClick(game, &Gamemanager::ContinueExplore),
            Key::Back);
    // Enter tries the floor again: the one way on that every kind of defeat offers outside a challenge run.
    ShowKey(Button(window, "Game_Die_Again")
                .Named("Retry")
                .OnClick(game, &Gamemanager::closeDiePanel)
                .OnClick(game, &Gamemanager::RetryLevel),
            Key::Confirm);
    ShowKey(Button(window, "Game_Die_AnotherF").Named("anotherFloor").OnClick(game, &Gamemanager::OpenLevelSelector),
            Key::Floors);
    // In a challenge run, which offers no retry, giving up is the one way on, and takes Enter in its place.
    ShowKey(Button(window, "Game_EpicChect_Giveup", Style::Danger)
                .Named("GiveUp")
                .OnClick(game, &Gamemanager::closeDiePanel)
                .OnClick(game, &Gamemanager::BuildCurrentLevel),
            Key::Confirm);
    // The arrows choose among the shown buttons, and Enter presses the one they chose. The window comes up of itself,
    // so a mark left on from the last fall would turn an Enter meant for the retry into a video.
    KeyChoice(window).Add(window).comesUpUnmarked = true;
}

}  // namespace ember
