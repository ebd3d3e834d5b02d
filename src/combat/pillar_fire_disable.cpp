/*
 * Burns for a time set by the hero's skill and gear, damaging in pulses. OnEnable works out the
 * duration, passes it to the particles and decals and starts iCollChange, which toggles the
 * colliders. OnUpdate keeps the clock that the routine reads, and switches the entity off four
 * seconds after the fire has ended.
 */
#include "combat/pillar_fire_disable.h"

#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/physics/collider.h"
#include "platform/render/fader.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kToggleSeconds = 0.1f;
constexpr float kAfterglowSeconds = 4;

bool WearsFullSet() {
    return WearsSet(eItemSetType_SET04, 5);
}

}  // namespace

void PillarFireDisable::OnCreate() {
    coll = Sibling<Collider>();
}

void PillarFireDisable::OnEnable() {
    coll->SetEnabled(false);
    magnet->SetEnabled(false);
    Explotion->SetActive(false);
    if (!MyInfo::Instance().GetSkillList(skillType_Fury)) return;

    fDuration = fInitDuration * (1 + SubSkillRatio(skillType_Fury, 0));
    // The set adds half of the base, not of the lengthened time: a base of 1 with a ratio of 0.3
    // gives 1.3, and 1.8 with the set.
    if (WearsFullSet()) fDuration += fInitDuration * 0.5f;
    fAccumDuration = 0;
    for (const Ref<ParticleSystem>& particles : parts) {
        particles->duration = fDuration;
        particles->Play();
    }
    DecalNoise->SetTotalSeconds(fDuration + 2.5f);
    Decal->SetTotalSeconds(fDuration + 3);
    Sibling<HeroWeaponInfo>()->fAddDmgRatio = SubSkillRatio(skillType_Fury, 1);
    Start(iCollChange());
}

void PillarFireDisable::OnUpdate() {
    fAccumDuration += Time::Delta();
    if (fAccumDuration > fDuration + kAfterglowSeconds) GetEntity().SetActive(false);
}

Routine PillarFireDisable::iCollChange() {
    do {
        co_await Seconds(kToggleSeconds);
        // The last pass comes after the time has run out, and CollChange then turns both colliders
        // off whatever their state.
        CollChange();
    } while (fAccumDuration <= fDuration);
    co_await Seconds(0.4f);
    if (WearsFullSet()) Explotion->SetActive(true);
}

void PillarFireDisable::CollChange() {
    const bool burning = fAccumDuration <= fDuration;
    coll->SetEnabled(burning && !coll->IsEnabled());
    magnet->SetEnabled(burning && WearsFullSet() && !magnet->IsEnabled());
}

}  // namespace ember
