#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "platform/scene/play_hold.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

using namespace kit;

void AddQuitDialog(GameScene& scene) {
    Gamemanager& manager = scene.manager;
    auto& shade = Backdrop(scene.notices, "QuitGame").Hidden();  // the back key also works over a result
    manager.quitDialog = shade.GetEntity();
    // Wide enough for three buttons whose names are long in some languages: "Hochladen und beenden" at the size of
    // "Beenden" beside it.
    auto& dialog = Dialog(shade, "Panel", 940);
    Heading(dialog, "QuitGame_Title");
    Label(dialog, "QuitGame_Content").Align(Anchor::Center);
    auto& row = ButtonRow(dialog);
    // A second Esc, or an Enter pressed without a look, takes the question back: only a choice made on purpose quits.
    // As in every other question, the one coloured button is the one that Enter presses; the arrows reach the others.
    Button(row, "QuitGame_Quit").OnClick(manager, &Gamemanager::QuitGame);
    ShowKey(Button(row, "QuitGame_SaveQuit").OnClick(manager, &Gamemanager::SaveQuitGame), Key::Upload);
    auto& cancel = Button(row, "Common_Cancel", Style::Primary).OnClick(manager, &Gamemanager::CancelQuitGame);
    ShowKey(cancel, Key::Confirm);
    cancel.secondKey = Key::Back;
    KeyChoice(dialog).Add(row.GetEntity()).start = [cancel = Ref(cancel)]() -> ui::Control* { return cancel.Get(); };
}

void AddNotice(UIMessageBox& box) {
    auto& dialog = Dialog(box.GetEntity(), "Notice").Hidden();
    box.notice_Root = dialog.GetEntity();
    box.notice_Title = HeadingValue(dialog, "Title");
    box.notice_Content = Value(dialog, "Content").Align(Anchor::Center);
    auto& ok = Button(ButtonRow(dialog), "", Style::Primary).Named("OK");
    ShowKey(ok, Key::Confirm);
    ok.secondKey = Key::Back;
    box.notice_OK = ok.OnClick(box, &UIMessageBox::Close_Notice).Label();
}

void AddLoadWarning(UIMessageBox& box, Gamemanager& manager) {
    auto& dialog = Dialog(box.GetEntity(), "WarningLoad").Hidden();
    box.warningLoad_Root = dialog.GetEntity();
    box.warningLoad_Title = HeadingValue(dialog, "Title");
    box.warningLoad_Content = Value(dialog, "Content").Align(Anchor::Center);
    auto& row = ButtonRow(dialog);
    auto& cancel = Button(row, "").Named("Cancel");
    ShowKey(cancel, Key::Back);
    box.warningLoad_Cancel = cancel.OnClick(box, &UIMessageBox::Close_warningLoad).Label();
    auto& ok = Button(row, "", Style::Primary).Named("OK").OnClick(box, &UIMessageBox::Close_warningLoad);
    ShowKey(ok, Key::Confirm);
    box.warningLoad_OK = ok.OnClick(manager, &Gamemanager::LoadCloudGame).Label();
}

void AddLoadingAnimation(Entity& canvas) {
    auto& shade = Backdrop(canvas, "LoadingAnimation").Hidden();
    Animate(Icon(shade, "vortex:fire", 96), "whirl");
}

}  // namespace

void AddDialogs(GameScene& scene) {
    AddQuitDialog(scene);
    AddLoadingAnimation(scene.notices);

    Entity& shade = Backdrop(scene.notices, "MessageBox").Hidden().GetEntity();
    // A notice can come in a level, as one that an item paid for is kept until there is room: the level waits for it.
    shade.Add<PlayHold>();
    auto& box = shade.Add<UIMessageBox>();
    AddNotice(box);
    AddLoadWarning(box, scene.manager);
    scene.manager.MessageBox = box;
}

}  // namespace ember
