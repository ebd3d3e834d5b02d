#pragma once

#include <string>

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

namespace ember {

// For the parts that a slot or panel may lack: does nothing for none.
void ShowIfPresent(const Ref<Entity>& part, bool shown);
void SetTextIfPresent(const Ref<ui::Text>& label, std::string text);

}  // namespace ember
