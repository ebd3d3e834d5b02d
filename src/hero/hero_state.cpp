#include "hero/hero_state.h"

#include <fmt/format.h>

#include "hero/hero.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

std::string SkillButtonPath(int slot) {
    return fmt::format("SkillButtons/SkillButton{:02}", slot);
}

void IHeroState::SetSlotText(Entity& overlay, int slot) {
    CanvasOverlay = overlay;
    if (slot < 1 || slot > Hero::kSkillSlots) return;
    textCoolTime = overlay.Find(SkillButtonPath(slot) + "/icon/Text")->Get<ui::Text>();
    NoMana = overlay.Find(SkillButtonPath(slot) + "/icon/NoMana");
}

}  // namespace ember
