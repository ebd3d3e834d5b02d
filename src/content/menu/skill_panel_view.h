#pragma once

#include "platform/scene/entity.h"

namespace ember {

class SkillPanel;

// Builds the panel's widgets on its entity and binds them.
void DressSkillPanel(SkillPanel& panel);
// One box, over all of `parent`, for all the panels.
void AddSkillResetBox(Entity& parent, const std::vector<Ref<SkillPanel>>& panels);
// A skill's icon on a round plate.
Entity& SkillMedal(Entity& parent, const std::string& icon, float size);

}  // namespace ember
