#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ember {

namespace ui {
class Image;
class Text;
}  // namespace ui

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

// The path of skill button 1 to 5 below the overlay canvas.
std::string SkillButtonPath(int slot);

}  // namespace ember
