/*
 * Builds the scene paths of the action plates from one pattern and uses them to bind a state to
 * its skill button.
 */
#include "hero/hero_state.h"

#include <fmt/format.h>

#include "hero/hero.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

std::string SkillPlateName(int slot) {
    // Pads to two digits, so slot 3 gives SkillButton03.
    return fmt::format("SkillButton{:02}", slot);
}

std::string PlatePath(std::string_view plate, std::string_view below) {
    return below.empty() ? fmt::format("{}/{}", kActionPlates, plate)
                         : fmt::format("{}/{}/{}", kActionPlates, plate, below);
}

std::string AttackButtonPath() {
    return PlatePath(kAttackPlate, "icon/Button");
}

std::string SkillButtonPath(int slot) {
    return PlatePath(SkillPlateName(slot));
}

void IHeroState::SetSlotText(Entity& overlay, int slot) {
    CanvasOverlay = overlay;
    // Outside the range the overlay is still stored, while the text and the cover keep their
    // former values.
    if (slot < 1 || slot > Hero::kSkillSlots) return;
    textCoolTime = overlay.Find(SkillButtonPath(slot) + "/icon/Text")->Get<ui::Text>();
    NoMana = overlay.Find(SkillButtonPath(slot) + "/icon/NoMana");
}

}  // namespace ember
