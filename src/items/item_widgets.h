#pragma once

#include "platform/scene/component.h"

// The toolkit's widgets by name only, so that the items' headers stay light.
namespace ember::ui {
class Button;
class Image;
class KeyPlayer;
class ScrollView;
class Text;
class Toggle;
}  // namespace ember::ui
