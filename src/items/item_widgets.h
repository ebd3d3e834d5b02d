#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// For the parts that a slot or panel may lack: does nothing for none.
void ShowIfPresent(const Ref<Entity>& part, bool shown);
void SetTextIfPresent(const Ref<ui::Text>& label, std::string text);

}  // namespace ember
