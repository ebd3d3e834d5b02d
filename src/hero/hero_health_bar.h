#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// Shows the record's HP, MP, level and portrait.
class HeroHealthBar : public Component {
public:
    void UpdateHPBars();
    void UpdateMPBars();
    void UpdateLevel();

    Ref<ui::Image> HealthBar;
    Ref<ui::Image> DestHealthBar;  // the lighter bar that runs ahead while healing
    Ref<ui::Image> ManaBar;
    Ref<ui::Text> HeathText;
    Ref<ui::Text> ManaText;
    Ref<ui::Text> LevelText;
    Ref<Entity> female;
    Ref<Entity> man;
};

}  // namespace ember
