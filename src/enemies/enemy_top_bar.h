#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class EnemyBase;

// The panel that shows one enemy's name and HP, over a second bar that drains after each hit.
class EnemyTopBar : public Component {
public:
    static Ref<EnemyTopBar> Instance();

    void SetEnemy(const Ref<EnemyBase>& shown);
    // From its call to its death the keeper holds the bar, hit or not, and no other enemy's hit takes it away.
    void ShowKeeper(const Ref<EnemyBase>& keeper);
    void DisableBar();
    void OnEnable() override;

    Ref<ui::Image> HealthBar;
    Ref<ui::Image> HealthBarBack;
    Ref<ui::Text> MonsterName;
    Ref<Entity> root;  // a child, so that hiding it does not end the routine
    Ref<EnemyBase> enemy;
    Ref<EnemyBase> keeper;

private:
    Routine UpdateHP();
    bool bUpdate() const { return update.IsRunning(); }

    RoutineHandle update;
};

}  // namespace ember
