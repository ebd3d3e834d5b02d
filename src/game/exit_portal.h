#pragma once

#include "platform/scene/component.h"

namespace ember {

// The way out of a level: it shows the next-level button while the hero stands in it.
class ExitPortal : public Component {
public:
    // The level's open portal; none while it has none.
    static Ref<ExitPortal> Opened();

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider&) override;
    void OnTriggerExit(Collider&) override { leaving = true; }
    void OnLateUpdate() override;
    void OnDisable() override { ShowButton(false); }
    void OnDestroy() override { ShowButton(false); }

    void ShowArrow();

private:
    static void ShowButton(bool shown);

    // The hero stepped out during this frame's physics; the button goes at the frame's end.
    bool leaving = false;
};

}  // namespace ember
