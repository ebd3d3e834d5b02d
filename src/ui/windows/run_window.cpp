/*
 * Opens and closes a window over paused play; Close resumes play, while GoChalange leaves it
 * paused and hands over to StartRun after a short wait.
 */
#include "ui/windows/run_window.h"

#include "game/pause.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/tween.h"

namespace ember {

void RunWindow::Show() {
    ShowBackdrop(true);
    PausePlay();
    SetOpen(true);
}

void RunWindow::Close() {
    ShowBackdrop(false);
    ResumePlay();
    SetOpen(false);
}

void RunWindow::GoChalange() {
    SetOpen(false);
    Start(Depart());
}

Routine RunWindow::Depart() {
    // Waits in real time, since play is still paused; the backdrop stays up until then.
    co_await RealSeconds(0.6f);
    ShowBackdrop(false);
    StartRun();
}

void RunWindow::SetOpen(bool open) {
    open ? tween->Open() : tween->Close();
    ChalangeButton->interactable = open;
    CloseButton->interactable = open;
}

void RunWindow::ShowBackdrop(bool shown) {
    Sibling<ui::Image>()->SetEnabled(shown);
}

}  // namespace ember
