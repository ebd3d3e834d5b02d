#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class Camera;

// The bar over an enemy or a mercenary, on the world canvas. Its owner moves it.
class EnemyHealthBar : public Component {
public:
    static constexpr const char* kTemplatePath = "Enemy/HealthBar";

    void OnCreate() override;
    void OnEnable() override { Billboard(); }

    void SetNoramlBar();
    void SetFriendBar();
    void SetChampionBar();
    // The width, in metres.
    void SetSize(float fSize);
    void SetHPRatio(float FillAmount);
    void Billboard();

    Ref<ui::Image> HealthImage;

private:
    Ref<Camera> m_Camera;
};

}  // namespace ember
