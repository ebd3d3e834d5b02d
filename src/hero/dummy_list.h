#pragma once

#include "platform/scene/component.h"

namespace ember {

// Names the visible body and the attachment points of a dress template.
class DummyList : public Component {
public:
    Ref<Entity> model;
    Ref<Entity> Dummy_LeftHand;
    Ref<Entity> Dummy_RightHand;
    Ref<Entity> Dummy_Wing;
};

}  // namespace ember
