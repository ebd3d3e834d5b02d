/*
 * Colours, sizes and fills a health bar in world space and turns it to match the main camera's
 * rotation.
 */
#include "enemies/enemy_health_bar.h"

#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

constexpr float kUnitsPerMetre = 100;

}  // namespace

void EnemyHealthBar::OnCreate() {
    m_Camera = Camera::Main();
    Entity& bar = GetEntity();
    // Dividing local by world scale cancels the parents' scale, leaving a world scale of 1/100.
    // SetSize(1.5) then makes 150 bar units, or 1.5 in the world.
    bar.SetLocalScale(bar.LocalScale() / bar.WorldScale() / kUnitsPerMetre);
}

void EnemyHealthBar::SetNoramlBar() {
    HealthImage->color = {0.8f, 0, 0, 1};
}

void EnemyHealthBar::SetFriendBar() {
    HealthImage->color = {0.3f, 0.3f, 1, 1};
}

void EnemyHealthBar::SetChampionBar() {
    HealthImage->color = {1, 0.5f, 0, 1};
}

void EnemyHealthBar::SetSize(float fSize) {
    ui::Rect::Of(GetEntity()).size.x = fSize * kUnitsPerMetre;
}

void EnemyHealthBar::SetHPRatio(float FillAmount) {
    HealthImage->fill = FillAmount;
}

void EnemyHealthBar::Billboard() {
    if (m_Camera && GetEntity().IsActive()) GetEntity().SetRotation(m_Camera->GetEntity().Rotation());
}

}  // namespace ember
