/*
 * Registers the short-lived flashes of hits and muzzles, and the armour-piercing charge. The
 * flashes are rows of one table that share a single builder, while the charge has a builder of its
 * own because it also hurts.
 */
#include "combat/armor_piercing_disable.h"
#include "combat/effect_lifetimes.h"
#include "combat/particle_system_disable.h"
#include "content/combat/combat_parts.h"
#include "content/hero/hit_records.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

struct Flash {
    const char* pool;
    const char* effect;
};

// The hit flash plays the fire effects for an ordinary blow, so those are a hot cut rather than a flame.
constexpr Flash kFlashes[] = {
    {"Hit_Normal01", "hit_strike"},
    {"Hit_Normal02", "hit_blunt"},
    {"Hit_Fire01", "hit_fire"},
    {"Hit_Fire02", "hit_fire_cross"},
    {"Hit_Cold01", "hit_cold"},
    {"Hit_Cold02", "hit_cold_glint"},
    {"Hit_Light01", "hit_lightning"},
    {"Hit_Light02", "hit_lightning_sparks"},
    {"Hit_Stun", "hit_stun"},
    {"Hit_Bullet", "hit_bullet"},
    {"Hit_Arrow", "hit_arrow"},
    {"Effect_Muzzle01", "muzzle_pistol"},
    {"Effect_Muzzle02", "muzzle_heavy"},
    {"Effect_Muzzle03", "muzzle_special"},
    {"Friend_Muzzle", "muzzle_pistol"},
};

void ArmorPiercing(Entity& root) {
    auto& charge = root.Add<ArmorPiercingDisable>();
    root.Add<ParticleSystem>("piercing_charge");
    // The burst is only the visible half of the explosion. The harm comes from the separate child
    // below, which carries the trigger and the hit record; both start switched off and are handed
    // to the component.
    charge.Explotion = AddBurst(root, "Explotion", "small_explosion");
    charge.Coll_Explotion = root.AddChild("Coll_Explotion").SetActive(false);
    AddTriggerSphere(*charge.Coll_Explotion, 1.3f);
    AddHitRecord(*charge.Coll_Explotion, "Hit_ArmorPiercing");
}

}  // namespace

void RegisterHitEffects() {
    for (const Flash& flash : kFlashes) {
        // The lambda keeps a reference to its row and runs after this loop, so the table must have
        // static storage.
        RegisterPooled(flash.pool, [&flash](Entity& root) {
            root.Add<ParticleSystem>(flash.effect);
            root.Add<ParticleSystemDisable>();
        });
    }
    RegisterPooled("Hit_ArmorPiercing", ArmorPiercing);
}

}  // namespace ember
