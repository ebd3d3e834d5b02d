#pragma once

#include "items/item_kinds.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

class Body;
class BoxCollider;
class ItemNameDisable;
class Pool;

// An item in the level: it is thrown, lands, shows its name plate and beam, and waits to be picked up.
class DropItemDisable : public Component {
public:
    static constexpr float fTooltipMinSize = 0.25f;
    static constexpr float fTooltipMaxSize = 0.35f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // `dropsound` plays at the landing and may be none.
    void Drop(ItemPtr itemdata, Ref<Pool> dropsound, bool bTorque, float fDropForce);
    void EatItem();
    void SellItem();
    // Applies the loot filter to the plate and answers whether the item is shown.
    bool CheckItemNameVisable();
    bool CheckAutoEatItem() const;
    // After a change of the loot filter or of the porter.
    void Reevaluate();
    // After the altar raised a set level: a set piece lying here comes up to it, and its plate with it.
    void TakeSetLevel();

    void ZoomInTooltip();
    void ZoomOutTooltip();
    void StopZoom();
    void DisableToolTip();

    void InitRigidbody();
    void ShowEffect();
    void HideEffect();
    void SetEffectcolor();
    void PlaySound();
    Routine DisablebyTime();

    float DisableTime = 60;
    Ref<Body> rg;
    Ref<BoxCollider> ItemColl;
    Vec3 ItemCollOrgSize{0};
    Ref<Pool> sound;
    Ref<ItemNameDisable> TooltipOBJ;
    float orgPostionY = 0;
    bool bDropEnd = false;
    ItemPtr Item;
    bool IsZoominTooltip = false;
    bool IsZoomoutTooltip = false;
    Ref<Entity> effect_NormalRare, effect_Epic, effect_Unique, effect_Relic, effect_Set;
    bool bHide = false;
    // The full bag threw it back while the hero stood in its area: until the hero leaves, only the button takes it.
    bool bRefusedOnTouch = false;

private:
    void Land(float groundHeight);
    void Bounce();
    void Leave();
    void DropFocus();
    void LoseDisplay();
    bool PassesFilter() const;
    Routine DrawTooltip();
    Routine cZoominTooltip();
    Routine cZoomOutTooltip();
    Routine ZoomTo(float zoom);
};

}  // namespace ember
