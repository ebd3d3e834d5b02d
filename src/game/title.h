#pragma once

#include "platform/scene/component.h"

namespace ember {

namespace ui {
class Text;
class Tween;
}  // namespace ui

// The parts of the level banner; the controller's title sequence plays them.
class Title : public Component {
public:
    Ref<ui::Tween> StartTween, EndTween, ChallangeTween;
    Ref<ui::Text> textDungeonName, textFloor;
};

}  // namespace ember
