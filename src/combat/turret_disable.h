#pragma once

#include "combat/stationary_fighter.h"

namespace ember {

class Renderer;

// The Gunner's sentry: three bursts, whether or not anything is in reach, and then it fades away.
class TurretDisable : public StationaryFighter {
public:
    Ref<Entity> DummyPosition;    // the muzzle
    Ref<Entity> RotateTransform;  // the head; it rests at its parent's origin
    std::vector<Ref<Renderer>> rd;
    bool bFade = true;
    float fAlpha = 1;

protected:
    void OnEnable() override;
    void OnDisable() override { Enemies.clear(); }

private:
    Routine Attack();
    void _Attack();
    void _InitPos();
    Routine Fade();
    void SetAlpha(float alpha);
};

}  // namespace ember
