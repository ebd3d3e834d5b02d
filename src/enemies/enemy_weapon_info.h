#pragma once

#include "hero/hit_kinds.h"
#include "platform/scene/component.h"

namespace ember {

class EnemyBase;

// The hit record on every damaging collider of the enemy side. Its receiver computes the damage.
class EnemyWeaponInfo : public Component {
public:
    // Makes `owner` the owner of every record on and below `carrier`, which may be none.
    static void Bind(const Ref<Entity>& carrier, EnemyBase& owner);

    // The owner's attack times the ratio, give or take a tenth: the blow before the receiver's defence. Needs `enemy`.
    float RollBlow() const;

    bool bSkillDamage = false;  // cannot be dodged
    Ref<EnemyBase> enemy;       // written by code before the collider goes live; the rest is the template's
    DeBuffType debuffType = DeBuffType::DeBuffType_NONE;  // receivers act on frost alone
    HitSoundType soundType = HitSoundType::HitSoundType_Sword;
    float fFrostTime = 3;
    float fDamageRatio = 1;  // factor on the owner's attack power
};

}  // namespace ember
