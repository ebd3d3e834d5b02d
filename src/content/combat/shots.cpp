/*
 * Builds the flying attacks of the hero's side: bullets, bolts, missiles, birds, orbs and arrows.
 * Each row of the shot table names a builder, and the registered template passes the new entity
 * and the row to it, then adds the launch sound. The builders come in two kinds: some put the hit
 * record on the flying root, which hurts by touch, and others put it on a switched-off explosion
 * child. Arrows stand outside the table and share MakeArrow, which other code can call too.
 */
#include "combat/arrow_normal_disable.h"
#include "combat/eagle_strike.h"
#include "combat/effect_lifetimes.h"
#include "combat/heavy_gun_disable.h"
#include "combat/orb_disable.h"
#include "combat/projectile_missile_disable.h"
#include "combat/projectile_shot_disable.h"
#include "combat/wall_burst_sound.h"
#include "combat/wall_hit.h"
#include "content/combat/combat_content.h"
#include "content/combat/combat_parts.h"
#include "content/hero/hit_records.h"
#include "hero/hero_weapon_info.h"
#include "hero/hit_kinds.h"
#include "platform/audio/sound_source.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/ribbon.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Each pool's hit record is the row of its name in assets/tables/hit_records.json.
struct Shot {
    // Also the name under which the builders look up the hit record, so renaming a pool means
    // renaming its record.
    const char* pool;
    void (*build)(Entity&, const Shot&);
    const char* effect;
    float radius;
    // Becomes the DisableTime of the flight component. Orb doesn't read it, so the orb rows pass
    // 0.
    float seconds = 0;
    const char* sound = "";
    const char* burst = "";
    // Left empty, it makes Bolt and Missile call SoundOnWalls, which picks a sound from the hit
    // record instead.
    const char* burstSound = "";
    // Reach of the explosion's trigger, read by Missile and the builders on top of it. A missile
    // row that leaves it out would get a trigger of radius 0.
    float burstRadius = 0;
};

// Body, trigger and hit record all sit on the same entity, so it strikes with whatever it flies
// into.
void AddStriker(Entity& root, std::string_view record, float radius) {
    AddFlight(root);
    AddTriggerSphere(root, radius);
    AddHitRecord(root, record);
}

// A monster shows and sounds the hit of an arrow or a bullet; a wall does the same, but takes no armour-piercing
// charge.
void AddWallHit(Entity& shot) {
    // The pointer is used unchecked, so the hit record has to be on the shot before this is
    // called.
    const HeroWeaponInfo& record = *shot.Get<HeroWeaponInfo>();
    const HitEffectType shown = record.hitEffectType == HitType_ArmorPiercing ? HitType_Bullet : record.hitEffectType;
    WallHit::AddTo(shot, shown, std::string(StruckEnemySound(record.hitSoundType)));
}

// A burst without a sound of its own sounds on a wall as the monster it strikes would.
void SoundOnWalls(Entity& root, Entity& burst, HitSoundType struck) {
    // Callers come here only when the row has no burst sound, so AddBurst has not already given
    // the burst a source.
    auto& sound = burst.Add<SoundSource>(std::string(StruckEnemySound(struck)));
    sound.positional = true;
    // Switching the burst on must not play this by itself; the source is handed to WallBurstSound
    // on the root instead.
    sound.playOnEnable = false;
    sound.ringsOut = true;
    root.Add<WallBurstSound>().sound = sound;
}

template <class Flight>
void Bullet(Entity& root, const Shot& shot) {
    // The muzzle reaches past an enemy who stands against the shooter, so the bullet also strikes along its tail.
    constexpr float kTail = 1.6f;
    const float width = 2 * shot.radius;
    AddFlight(root);
    // The box grows backwards only. For Bullet01, with radius 0.35, it is 0.7 wide and 2.3 long
    // with its centre 0.8 behind the origin, so it runs from 1.95 behind to 0.35 ahead: the front
    // stays one radius away.
    root.Add<BoxCollider>(Vec3(width, 1.2f, width + kTail), kForward * (-kTail / 2)).SetTrigger();
    AddHitRecord(root, shot.pool);
    AddEffect(root, shot.effect);
    AddWallHit(root);
    root.Add<Flight>().DisableTime = shot.seconds;
}

// Hurts by its own touch; its burst is only seen.
void Bolt(Entity& root, const Shot& shot) {
    AddStriker(root, shot.pool, shot.radius);
    auto& bolt = root.Add<ProjectileShotDisable>();
    bolt.DisableTime = shot.seconds;
    bolt.ProjectileEffect = {AddEffect(root, shot.effect)};
    bolt.ExpolsionEffect = AddBurst(root, "Burst", shot.burst, shot.burstSound);
    // Tests the first character, so an empty string counts as no sound: FrostBall takes this path,
    // FrostShot with its Crush_Ice does not. The record read here was put on the root by
    // AddStriker.
    if (!*shot.burstSound) SoundOnWalls(root, *bolt.ExpolsionEffect, root.Get<HeroWeaponInfo>()->hitSoundType);
}

ProjectileMissileDisable& AddMissile(Entity& root, const Shot& shot) {
    auto& missile = root.Add<ProjectileMissileDisable>();
    missile.DisableTime = shot.seconds;
    missile.ProjectileEffect = AddEffect(root, shot.effect).GetEntity();
    return missile;
}

// Harmless itself: it goes off on enemies, walls and the floor, and its explosion hurts.
void Missile(Entity& root, const Shot& shot) {
    AddFlight(root.SetLayer("AllyShell"));
    AddTriggerSphere(root, shot.radius);
    // The explosion gets its own trigger and hit record while the root gets no record. For
    // FireBall that means a touch radius of 0.4 in flight and a reach of 1.3 once it goes off.
    Entity& explosion = AddBurst(root, "Explosion", shot.burst, shot.burstSound);
    AddTriggerSphere(explosion, shot.burstRadius);
    const HitSoundType struck = AddHitRecord(explosion, shot.pool).hitSoundType;
    AddMissile(root, shot).ExpolsionEffect = explosion;
    if (!*shot.burstSound) SoundOnWalls(root, explosion, struck);
}

void HeavyMissile(Entity& root, const Shot& shot) {
    Missile(root, shot);
    // Relies on Missile having added the component just before.
    root.Get<ProjectileMissileDisable>()->bCameraShake = true;
}

// Falls past the enemies to the floor.
void Mortar(Entity& root, const Shot& shot) {
    Missile(root, shot);
    // Must follow Missile, which sets the layer to AllyShell; the later call wins.
    root.SetLayer("GSW");
}

void Lob(Entity& root, const Shot& shot) {
    Mortar(root, shot);
    // The body was made without gravity by AddFlight, so it is turned on afterwards to bend the
    // path into an arc.
    root.Get<Body>()->SetGravity(true);
}

void Bird(Entity& root, const Shot& shot) {
    AddStriker(root, shot.pool, shot.radius);
    // No explosion is assigned, in keeping with the bird rows, which name no burst: the bird hurts
    // through the record on its root.
    AddMissile(root, shot).bAlwaysThrough = true;
    root.Add<EagleStrike>();
}

// The flag is a template argument so that both variants keep the plain function signature that a
// table row can point to.
template <bool kOfHero>
void Orb(Entity& root, const Shot& shot) {
    AddStriker(root, shot.pool, shot.radius);
    AddEffect(root, shot.effect);
    root.Add<OrbDisable>().bHero = kOfHero;
}

// Values follow the field order of Shot, and omitted ones at the end take its defaults.
// CannonNansa runs through Lob, Mortar and Missile: touch radius 0.2, 2 seconds, Gun_Heavy at
// launch, then an explosion reaching 2.2.
constexpr Shot kShots[] = {
    {"Bullet01", Bullet<ArrowNormalDisable>, "bullet", 0.35f, 0.5f},
    {"Bullet04", Bullet<ArrowNormalDisable>, "piercing_bullet", 0.4f, 0.5f},
    {"Friend_Bullet", Bullet<ArrowNormalDisable>, "bullet", 0.35f, 0.35f},
    {"Bullet_HeavyGun", Bullet<HeavyGunDisable>, "heavy_bullet", 0.55f, 0.38f},
    {"Bullet_HeavyGunSpecial", Bullet<HeavyGunDisable>, "piercing_bullet", 0.55f, 0.38f},

    {"Bullet02", Mortar, "bullet", 0.15f, 1, "", "shell_burst", "Explo_Small", 1.7f},
    {"Bullet03", Mortar, "heavy_bullet", 0.15f, 1, "Gun_Heavy", "shell_burst", "Explo_Small", 2.2f},
    {"CannonNansa", Lob, "small_fire_ball", 0.2f, 2, "Gun_Heavy", "small_ground_explosion", "Explo_Small", 2.2f},
    {"Bullet05", Missile, "drone_bullet", 0.2f, 0.8f, "", "drone_burst", "", 1.1f},
    {"SkeletonBolt", Missile, "drone_bullet", 0.2f, 0.8f, "", "drone_burst", "", 1.1f},

    {"FireBall", Missile, "fire_ball", 0.4f, 0.9f, "Cast_Fire", "small_explosion", "Explo_Small", 1.3f},
    {"BigFireBall", HeavyMissile, "big_fire_ball", 0.6f, 0.9f, "Cast_Fire", "big_explosion", "Explo01", 2.6f},
    {"HydraBall", Missile, "small_fire_ball", 0.35f, 0.7f, "Cast_Fire", "small_explosion", "", 1.1f},
    {"Friend_Wizard_Shot", Missile, "small_fire_ball", 0.35f, 0.7f, "Cast_Fire", "small_explosion", "", 1.2f},

    {"FrostBall", Bolt, "frost_ball", 0.4f, 0.9f, "Cast_Frost", "frost_burst"},
    {"FrostShot", Bolt, "frost_lance", 0.8f, 0.9f, "Cast_Frost", "splat_ice", "Crush_Ice"},
    {"FrostHydraBall", Bolt, "frost_ball", 0.4f, 0.7f, "Cast_Frost", "frost_burst"},
    {"Friend_Mage_Shot", Bolt, "frost_ball", 0.4f, 0.7f, "Cast_Frost", "frost_burst"},

    {"FireBird", Bird, "fire_bird", 1.7f, 1.2f, "Bird_Fire"},
    {"IceBird", Bird, "ice_bird", 1.7f, 1.2f, "Bird_Ice"},

    {"Orb_Fire", Orb<true>, "fire_orb", 1.3f, 0, "Orb_Fire"},
    {"Orb_Ice", Orb<true>, "ice_orb", 1.3f, 0, "Orb_Ice"},
    {"Friend_Mage_Orb", Orb<false>, "small_ice_orb", 1, 0, "Orb_Ice"},
};

// Shared by the arrow and by the root of the hunter's arrow, so the two times stay equal.
constexpr float kArrowSeconds = 0.7f;

// The hunter aims the child and leaves the root where it was taken.
void HunterArrow(Entity& root) {
    MakeArrow(root.AddChild("coll"), "Friend_Hunter_Arrow");
    root.Add<TimedHitDisable>(kArrowSeconds);
}

}  // namespace

void MakeArrow(Entity& arrow, std::string_view hitRecord) {
    // Comes first because AddWallHit below reads the hit record that this adds.
    AddStriker(arrow, hitRecord, 0.3f);
    AttachModel(arrow.AddChild("Model"), "combat/arrow");
    arrow.Add<TrailRenderer>(Color::Hex(0xb8f0e0, 0.7f), 0.2f, 0.12f);
    AddWallHit(arrow);
    arrow.Add<ArrowNormalDisable>().DisableTime = kArrowSeconds;
}

void RegisterShots() {
    for (const Shot& shot : kShots) {
        // Holds a reference to the row, which stays valid because the table is static.
        RegisterPooled(shot.pool, [&shot](Entity& root) {
            shot.build(root, shot);
            AddSound(root, shot.sound);
        });
    }
    for (const char* pool : {"ArrowNormal", "ArrowSummon"}) {
        // The pointer is captured by value, since the loop variable is gone when the template is
        // built. The same name serves as pool and as hit record.
        RegisterPooled(pool, [pool](Entity& root) { MakeArrow(root, pool); });
    }
    RegisterPooled("Friend_Hunter_Arrow", HunterArrow);
}

}  // namespace ember
