#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// What the wave and challenge windows share. Their object stays active, with its own image as the backdrop;
// play stands still while they are open.
class RunWindow : public Component {
public:
    void Close();
    // Leaves play stopped: the level build takes over.
    void GoChalange();

    Ref<ui::Tween> tween;
    Ref<ui::Button> ChalangeButton, CloseButton;

protected:
    void Show();
    virtual void StartRun() = 0;

private:
    Routine Depart();
    void SetOpen(bool open);
    void ShowBackdrop(bool shown);
};

}  // namespace ember
