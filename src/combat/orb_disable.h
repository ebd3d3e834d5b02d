#pragma once

#include "combat/pulsing_area.h"

namespace ember {

// A slow orb that grinds through enemies, and slower still once it has met one.
class OrbDisable : public PulsingArea {
public:
    // With the size and damage of the hero's orb skill.
    void Shot(Vec3 direction, float fForce);
    void FriendShot(Vec3 direction, float fForce);

    bool bHero = false;
    bool bSlowly = false;
    Vec3 dir{0};
    float fInitSize = 1;
    int EnemyLayer = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool Lingers() const;
};

}  // namespace ember
