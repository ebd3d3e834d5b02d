/*
 * Shows one enemy at a time: SetEnemy picks it and sets both bars to its HP, and a single routine,
 * UpdateHP, then follows it frame by frame until the back bar is empty or the enemy is cleared.
 */
#include "enemies/enemy_top_bar.h"

#include "enemies/enemy_base.h"
#include "game/text/localized_label.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr float kDrainPerSecond = 0.7f;

}  // namespace

Ref<EnemyTopBar> EnemyTopBar::Instance() {
    return FindSingleton<EnemyTopBar>();
}

void EnemyTopBar::SetEnemy(const Ref<EnemyBase>& shown) {
    if (!shown || shown == enemy) return;
    if (keeper && !keeper->IsDead() && shown != keeper) return;
    root->SetActive(true);
    enemy = shown;
    LocalizedLabel::Follow(*MonsterName, enemy->GetEntity().Name());
    HealthBar->fill = HealthBarBack->fill = enemy->HPRatio();
    if (!bUpdate()) update = Start(UpdateHP());
}

void EnemyTopBar::ShowKeeper(const Ref<EnemyBase>& shown) {
    // Set before the call, since SetEnemy turns away everyone but a living keeper.
    keeper = shown;
    SetEnemy(shown);
}

void EnemyTopBar::DisableBar() {
    enemy = nullptr;
    root->SetActive(false);
}

// A window that hides the HUD ends the routine.
void EnemyTopBar::OnEnable() {
    if (!bUpdate()) update = Start(UpdateHP());
}

Routine EnemyTopBar::UpdateHP() {
    while (enemy) {
        HealthBar->fill = enemy->HPRatio();
        // After a hit from full to 0.3, the back bar takes a second to catch up. A killed enemy's
        // panel stays until this has run out.
        if (HealthBar->fill < HealthBarBack->fill) HealthBarBack->fill -= kDrainPerSecond * Time::Delta();
        if (HealthBarBack->fill <= 0) break;
        co_await NextFrame();
    }
    DisableBar();
}

}  // namespace ember
