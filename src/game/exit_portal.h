#pragma once

#include "platform/scene/component.h"

namespace ember {

// The way out of a level: it shows the next-level button while the hero stands in it.
class ExitPortal : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider&) override { ShowButton(true); }
    void OnTriggerExit(Collider&) override { ShowButton(false); }
    void OnDisable() override { ShowButton(false); }
    void OnDestroy() override { ShowButton(false); }

    void ShowArrow();

private:
    static void ShowButton(bool shown);
};

}  // namespace ember
