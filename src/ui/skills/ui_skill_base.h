#pragma once

#include "platform/scene/component.h"

namespace ember {

// What the rewarded videos know of a skill panel.
class UISkill_Base : public Component {
public:
    virtual void FreeSkillReset() {}
};

}  // namespace ember
