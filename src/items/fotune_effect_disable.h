#pragma once

#include "items/item_kinds.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

class Body;
class SphereCollider;

// A coin, gem or ruby: it bursts out, comes to rest, and flies to the hero once touched.
class FotuneEffectDisable : public Component {
public:
    // Takes the pick-up for a gold or gem item from its pool and sets `fotune` and the two flags; Drop launches it.
    static Ref<FotuneEffectDisable> Take(const ItemPtr& fortune, Vec3 position);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Drop();
    // Drop, with the ring of a coin or gem.
    void Flip();
    // 0, 1 or more: before Drop.
    void BigSize(int nSize);
    // Whether the porter can still fetch it.
    bool isHeroColl() const;
    void EatCoin();
    void EatGemRuby();

    ItemPtr fotune;
    Ref<Body> rg;
    Vec3 dir{0};
    bool LayerChange = false;  // has come to rest, or fallen out of the level
    bool bFollowHero = false;
    Ref<Collider> boxCollider;
    Ref<SphereCollider> HeroColl;  // the attraction sphere, on a child
    float faccumTime = 0;
    Curve VelocityScale;
    bool bGem = false;
    bool bRuby = false;
    float fInitCollRadius = 0;
    Vec3 InitSize{1};
    bool bCanPorter = false;

private:
    void Settle();
    void Follow();
    void Fly();
    void PayOut();
    Routine CollEnable();
    Routine StartFollowHero();
};

}  // namespace ember
