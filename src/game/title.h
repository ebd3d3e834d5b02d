#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The parts of the level banner; the controller's title sequence plays them.
class Title : public Component {
public:
    Ref<ui::Tween> StartTween, EndTween, ChallangeTween;
    Ref<ui::Text> textDungeonName, textFloor;
};

}  // namespace ember
