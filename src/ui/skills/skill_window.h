#pragma once

#include <array>
#include <vector>

#include "game/record/skill_base.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The menu's skill page. Its panels refresh themselves when they are shown.
class SkillWindow : public Component {
public:
    static Ref<SkillWindow> Instance();

    void OpenCloseSkillWindow();

    bool ShowSkillWindow = false;
    Ref<Entity> SkillWindowRoot;
};

// The list from which a skill's panel is chosen. It opens on the hero's class.
class SkillChooser : public Component {
public:
    struct Lock {
        eSkillTpye kind;
        Ref<Entity> mark;
    };

    void OnEnable() override;

    std::array<Ref<ui::Toggle>, 3> classTabs;  // Paladin, Gunner, Magician.
    std::vector<Lock> locks;

private:
    void OnLateUpdate() override;
};

}  // namespace ember
