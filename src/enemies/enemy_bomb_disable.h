#pragma once

#include "platform/scene/component.h"

namespace ember {

class EnemyBase;
class HeroWeaponInfo;

// A pooled bomb that flies on an arc and explodes on contact. Its bodies are the children of "BombType", its
// explosions those of "ExplosionType".
class EnemyBombDisable : public Component {
public:
    static constexpr int kNoBomb = -1;
    static constexpr int kEnemyBomb = 1;
    static constexpr int kAllyBomb = 2;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void Bomb(const Ref<Entity>& target, const Ref<EnemyBase>& thrower, int type, float fAngle, float fGravity);
    // An ally's throw; the ally then makes itself the `Attacker` of `heroweaponinfo`.
    void Bomb(const Ref<Entity>& target, int type, float fAngle, float fGravity);
    void SetBombType(int type);
    void SetExplsionType(int type);
    void SetCollider(int type, bool bEnable);
    void explosion();

    float firingAngle = 45;
    float gravity = 9.8f;
    Ref<HeroWeaponInfo> heroweaponinfo;
    Ref<EnemyBase> enemy;
    Ref<Entity> Target;
    bool bExplosion = false;
    int nType = kNoBomb;

private:
    Routine Fly();
    Routine Explode();
    void HideBodies();

    RoutineHandle flight;
};

}  // namespace ember
