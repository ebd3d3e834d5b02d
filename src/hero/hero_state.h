#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

struct _SkillInfo {
    std::string iconSprite;
    Ref<Entity> iconNode;
    Ref<Entity> lockNode;
    Ref<ui::Image> cooltime;
    float fCoolTime = 0;  // seconds
    int nDmgRatio = 0;
    int nNeedMP = 0;
};

// One action of the hero. A skill's cooldown belongs to its state, so it survives a change of class.
class IHeroState {
public:
    virtual ~IHeroState() = default;

    virtual void InitState() {}
    virtual void EndState() {}
    virtual void UpdateState() {}
    virtual void FixedUpdate() {}

    // Binds the countdown text and the no-mana cover of skill button 1 to 5; any other number binds nothing.
    void SetSlotText(Entity& overlay, int slot);

    _SkillInfo skillInfo;
    float fAccumCooltime = 0;  // seconds still to run
    bool isCoolTime = false;   // also set while the skill plays, before its countdown starts
    Ref<ui::Text> textCoolTime;
    Ref<Entity> NoMana;
    Ref<Entity> CanvasOverlay;
};

// The action plates below the overlay canvas: the hud builds them under these names, and the hero, the tutorials
// and the tests find them by the paths below.
inline constexpr std::string_view kActionPlates = "SkillButtons";
inline constexpr std::string_view kAttackPlate = "NormalButton";
inline constexpr std::string_view kPotionPlate = "HealingPotion";
std::string SkillPlateName(int slot);  // 1 to 5
// A plate's path, and with `below` the path of something on it.
std::string PlatePath(std::string_view plate, std::string_view below = {});
// The button that takes the finger on the attack plate.
std::string AttackButtonPath();
// The path of skill plate 1 to 5.
std::string SkillButtonPath(int slot);

}  // namespace ember
