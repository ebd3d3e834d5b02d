/*
 * Builds the hero side's larger skills: meteors, the grenade, the burning patch, the fire pillar
 * and the hurricane. Each builder adds the component that runs the effect, then creates child
 * entities for looks, sound and harm and mostly hands them to that component. Children that belong
 * to a later stage start switched off. Meteors come from a table, the others have one builder
 * each.
 */
#include "combat/effect_lifetimes.h"
#include "combat/flying_attack_special_disable.h"
#include "combat/grenade_disable.h"
#include "combat/meteo_disable.h"
#include "combat/pillar_fire_disable.h"
#include "combat/pulsing_area.h"
#include "content/combat/combat_parts.h"
#include "content/hero/hit_records.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/fader.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr Color kSoot = Color::Hex(0x140c0a);
constexpr Color kEmber = Color::Hex(0xff6a14);

// A switched-off child that hurts while it is active.
Entity& AddHitArea(Entity& parent, std::string name, std::string_view record, float radius) {
    // Off from the start, so a caller that wants it to hurt at once has to switch it on, as
    // PillarFire does with its magnet.
    Entity& area = parent.AddChild(std::move(name)).SetActive(false);
    AddTriggerColumn(area, radius);
    AddHitRecord(area, record);
    return area;
}

Fader& AddSoot(Entity& parent, float size, FadeTimes times) {
    Entity& mark = parent.AddChild("Soot");
    mark.Add<SpriteRenderer>("scorch", SpriteFacing::Ground, Vec2(size), Shader::Tint).material.color =
        kSoot.WithAlpha(0.7f);
    // The fader is returned so that the caller can hand it to the component that runs the effect.
    return mark.Add<Fader>(times);
}

Fader& AddEmbers(Entity& parent, float size, FadeTimes times) {
    Entity& mark = parent.AddChild("Embers");
    mark.Add<SpriteRenderer>("embers", SpriteFacing::Ground, Vec2(size)).material.color = kEmber.WithAlpha(0.8f);
    // Fades through the Value channel, unlike the soot, which uses the fader's default.
    return mark.Add<Fader>(times, Fader::Channel::Value);
}

struct Meteor {
    const char* pool;
    const char* effect;
    const char* impact;
    const char* impactSound;
    float radius;
};

// The pool name is also the hit record of the impact, and the radius is the reach of that impact,
// not the size of the falling body.
constexpr Meteor kMeteors[] = {
    {"Meteo", "meteor", "ground_explosion", "Explo01", 2.5f},
    {"FrostMeteo", "frost_meteor", "frost_explosion", "Explo_Ice", 2.5f},
    {"Friend_Wizard_SmallMeteo", "small_meteor", "small_ground_explosion", "Explo_Small", 1.7f},
};

void BuildMeteor(Entity& root, const Meteor& row) {
    // Small, so that the crater lies on the floor rather than above it.
    root.SetLayer("GSW").Add<SphereCollider>(0.15f);
    // The root carries no hit record, so the fall itself does no harm; that is left to the
    // MeteorExplosion child.
    AddFlight(root);
    AddSound(root, "Meteor_Fall");
    auto& meteor = root.Add<MeteoDisable>();
    meteor.meteo = AddEffect(root, row.effect, "Meteor").GetEntity();
    meteor.explosion = AddBurst(root, "Impact", row.impact, row.impactSound);
    meteor.coll = AddHitArea(root, "MeteorExplosion", row.pool, row.radius);
}

void Grenade(Entity& root) {
    root.SetLayer("GSW").Add<SphereCollider>(0.2f);
    // The usual throw comes to rest about six metres away.
    root.Add<Body>(Body::Setup{.drag = 1.2f, .angularDrag = 2, .bounce = 0.45f});
    auto& grenade = root.Add<GrenadeDisable>();
    grenade.shell = AddEffect(root, "grenade_fuse", "Shell").GetEntity();
    // The model hangs under the fuse effect's entity, so hiding the shell hides both.
    AttachModel(*grenade.shell, "combat/grenade");
    grenade.ExplosionEffect = AddBurst(root, "Fire_GroundExplosion", "grenade_explosion", "Explo01");
    AddHitArea(root, "Coll_Grenade", "Grenade", 1.5f);
}

void BurningPatch(Entity& root) {
    // 0.8 + 3.5 + 0.7 makes 5 seconds. Soot and embers share these times so that they appear and
    // vanish together.
    constexpr FadeTimes kMarkTimes{.in = 0.8f, .hold = 3.5f, .out = 0.7f};
    auto& patch = root.Add<FlyingAttackSpecialDisable>();
    patch.ExploEffect = AddBurst(root, "Explosion", "ground_explosion", "Explo01");
    // It is scaled in its own X and Y, so those are laid on the floor; the child stands upright again.
    patch.Scale = root.AddChild("Scale").SetLocalRotation(Euler(90, 0, 0));
    Entity& floor = patch.Scale->AddChild("Floor").SetLocalRotation(Euler(-90, 0, 0));
    AddSoot(floor, 2.2f, kMarkTimes);
    AddEmbers(floor, 1.9f, kMarkTimes);
    patch.FireParticle = AddEffect(*patch.Scale, "burning_patch");
    // Keeps the flames from starting with the entity; the component holds the effect and has to
    // start it.
    patch.FireParticle->playOnEnable = false;
    patch.Coll = patch.Scale->AddChild("Coll").SetActive(false);
    // A plain sphere rather than a column: this child lies in the tilted frame of Scale, where the
    // column's upward offset would point along the floor.
    AddTriggerSphere(*patch.Coll, 0.8f);
    AddHitRecord(*patch.Coll, "FlyingAttackSpecial");
}

void PillarFire(Entity& root) {
    AddTriggerColumn(root, 3);
    AddHitRecord(root, "PillarFire");
    AddSound(root, "Fire_Pillar");
    auto& pillar = root.Add<PillarFireDisable>();
    pillar.parts = {AddEffect(root, "fire_pillar")};
    // The soot fades out in 1.5 seconds and the embers in 2.2, so the glow takes longer to go than
    // the mark beneath it.
    pillar.Decal = AddSoot(root, 6.4f, {.in = 0.4f, .out = 1.5f});
    pillar.DecalNoise = AddEmbers(root, 5.4f, {.in = 0.4f, .out = 2.2f});
    // AddHitArea returns the area switched off, so it is switched on again here. The magnet
    // therefore works from the start, and with radius 5 it reaches beyond the pillar's own 3.
    pillar.magnet = AddHitArea(root, "Magnet", "PillarFire_Magnet", 5).SetActive(true).Get<Collider>();
    pillar.Explotion = AddBurst(root, "Explotion", "pillar_explosion", "Explo01");
    // The blast has its own hit record and radius, apart from the burning pillar. Its area hangs
    // under the burst and is held by a component there, not by the pillar's.
    pillar.Explotion->Add<Explosion01Disable>().Coll =
        AddHitArea(*pillar.Explotion, "Coll", "PillarFire_Explosion", 3.4f);
}

void Hurricane(Entity& root) {
    // The harm sits on the root itself, so it lasts as long as the hurricane is active.
    AddTriggerColumn(root, 2.2f);
    AddHitRecord(root, "Hurricane");
    AddSound(root, "Hurricane");
    AddEffect(root, "hurricane");
    root.Add<HurricaneDisable>();
}

}  // namespace

void RegisterSkillEffects() {
    // Each lambda refers to its row in the static table.
    for (const Meteor& row : kMeteors) RegisterPooled(row.pool, [&row](Entity& root) { BuildMeteor(root, row); });
    RegisterPooled("Grenade", Grenade);
    RegisterPooled("FlyingAttackSpecial", BurningPatch);
    RegisterPooled("PillarFire", PillarFire);
    RegisterPooled("Hurricane", Hurricane);
}

}  // namespace ember
