/*
 * Registers the special skills of champion enemies. An active skill takes two templates: a small
 * one with the skill component and its timing, and a pooled one with the effect that hurts or
 * protects. A passive skill pairs its component with a pooled aura that is only seen. The pooled
 * builders hand their children to an ESPool component, and harmful areas start switched off.
 */
#include "combat/enemy_skill_effects.h"
#include "content/combat/combat_parts.h"
#include "content/enemies/enemy_parts.h"
#include "enemies/enemy_skills.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/fader.h"
#include "platform/render/particle_system.h"
#include "platform/render/ribbon.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The lasting effects strike three to four times a second, so each strike is a light one.
constexpr Harm kShock{0.3f, HitSoundType_Lightning, true};
constexpr Harm kBurn{0.3f, HitSoundType_Fire, true};
constexpr Harm kFreeze{1.2f, HitSoundType_Cold, true, 1.5f};

template <class Skill>
void RegisterSkill(std::string_view name, float leastSeconds, float mostSeconds) {
    // The two times are copied into the lambda, which runs long after this call has returned. The
    // path is the shared prefix followed directly by the name, so the prefix must bring its own
    // separator.
    RegisterTemplate(std::string(kEnemySkillPathPrefix).append(name), [=](Entity& entity) {
        auto& skill = entity.Add<Skill>();
        skill.fMinChampSkillTime = leastSeconds;
        skill.fMaxChampSkillTime = mostSeconds;
    });
}

template <class Skill>
void RegisterPassive(std::string_view name, const std::string& auraPool, const char* effect) {
    RegisterTemplate(std::string(kEnemySkillPathPrefix).append(name), [](Entity& entity) { entity.Add<Skill>(); });
    // Only the pointer to the effect name is captured, so callers must pass a string that outlives
    // the template, such as a literal.
    RegisterTemplate("Pool/" + auraPool, [effect](Entity& aura) {
        aura.Add<ESPool_Aura>().effectRoot = AddEffect(aura, effect).GetEntity();
    });
}

Entity& HarmfulSphere(Entity& parent, float radius, const Harm& harm) {
    // MakeHarmful takes the collider, and the entity returned is the child that holds it, still
    // switched off. The owning component keeps it as the thing to switch on when the effect should
    // hurt.
    return MakeHarmful(parent.AddChild("Coll").SetActive(false).Add<SphereCollider>(radius), harm).GetEntity();
}

Fader& FadingEffect(Entity& parent, const char* effect, FadeTimes times) {
    // The fader sits on the effect's own entity, so it fades that effect and not its parent.
    return AddEffect(parent, effect).GetEntity().Add<Fader>(times);
}

void BuildElectroBall(Entity& entity) {
    auto& ball = entity.Add<ESPool_ElectroBall>();
    // The component gets the body because the ball moves; without gravity it keeps its height.
    ball.rg = entity.Add<Body>(Body::Setup{.gravity = false});
    ball.Particle = AddEffect(entity, "enemy/electro_ball");
    ball.Coll = HarmfulSphere(entity, 0.8f, kShock);
    AddSound(entity, "Spell_ElectroBall");
}

void BuildElectroBeam(Entity& entity) {
    // One length feeds the component, the ribbons and the hit box, so that what is seen and what
    // hurts stay the same.
    constexpr float kLength = 7;
    auto& beam = entity.Add<ESPool_ElectroBeam>();
    beam.fLength = kLength;
    beam.Spark = AddEffect(entity, "enemy/electro_ball").GetEntity().SetLocalScale(Vec3(0.6f));
    beam.Line = entity.AddChild("Line");
    // Makes one straight strip from the origin to the full length. The texture name doubles as the
    // child's name.
    const auto addRibbon = [&](const char* texture, float width, Color color) {
        auto& ribbon = beam.Line->AddChild(texture).Add<LineRenderer>();
        ribbon.material.main.texture = Texture::Load(texture);
        ribbon.points = {kZero, kForward * kLength};
        ribbon.startWidth = ribbon.endWidth = width;
        ribbon.startColor = ribbon.endColor = color;
    };
    // Two strips lie on each other: a violet one 1.0 wide and a paler lightning one 0.9 wide.
    addRibbon("streak", 1.0f, Color::Hex(0x8a40ff));
    addRibbon("lightning", 0.9f, Color::Hex(0xf0e0ff));

    beam.Coll = entity.AddChild("Coll").SetActive(false);
    // The box is centred 3.5 ahead, half of the length of 7, so it starts at the origin and ends
    // where the ribbons do. At 0.4 wide it is narrower than they are.
    MakeHarmful(beam.Coll->Add<BoxCollider>(Vec3(0.4f, 1, kLength), kForward * kLength * 0.5f), kShock);
    AddSound(entity, "Spell_ElectroBeam");
}

// Its fade is the time for which its owner cannot be hurt.
void BuildFireShield(Entity& entity) {
    // 0.1 + 1 + 0.2 makes 1.3 seconds. Changing these numbers changes how long the enemy is
    // immune, not just the look, and shield and glow must share them.
    constexpr FadeTimes kImmunity{.in = 0.1f, .hold = 1, .out = 0.2f};
    auto& shield = entity.Add<ESPool_FireShield>();
    shield.Shield = FadingEffect(entity, "enemy/fire_shield", kImmunity);
    shield.Glow = FadingEffect(entity, "enemy/fire_shield_glow", kImmunity);
    AddSound(entity, "Spell_FireShield");
}

void BuildFrost(Entity& entity) {
    auto& frost = entity.Add<ESPool_Frost>();
    frost.Core = AddEffect(entity, "enemy/frost_core").GetEntity();
    // Off at first, unlike the core, so the nova and the sound added to it wait until the
    // component switches it on.
    frost.Explosion = AddEffect(entity, "enemy/frost_nova").GetEntity().SetActive(false);
    frost.Explosion->Add<SoundSource>("Crush_Ice");
    // The mark lasts 0.1 + 1 + 1 = 2.1 seconds.
    frost.Decal = FadingEffect(entity, "enemy/frost_mark", {.in = 0.1f, .hold = 1, .out = 1});
    frost.Coll = HarmfulSphere(entity, 2.4f, kFreeze);
}

// Its mark's fade is the time for which it burns.
void BuildGroundFire(Entity& entity) {
    auto& fire = entity.Add<ESPool_GroundFire>();
    // 0.5 + 3.2 + 0.4 gives 4.1 seconds of fire in all.
    fire.Decal = FadingEffect(entity, "enemy/ground_fire_mark", {.in = 0.5f, .hold = 3.2f, .out = 0.4f});
    fire.FireParticle = AddEffect(entity, "enemy/ground_fire");
    // Neither the flames nor the sound below start on activation; the component holds both and
    // decides when the ground ignites.
    fire.FireParticle->playOnEnable = false;
    fire.Coll = HarmfulSphere(entity, 1.3f, kBurn);
    AddSound(entity, "Spell_GroundFire");
    // Must come after AddSound, which creates the source; the next line uses it unchecked, so the
    // clip name must not be empty.
    fire.IgnitionSound = entity.Get<SoundSource>();
    fire.IgnitionSound->playOnEnable = false;
}

}  // namespace

void RegisterChampionSkills() {
    // The numbers are the least and the most seconds given to the skill. The fire shield has the
    // longer range of 5 to 8, the others 3 to 5.
    RegisterSkill<EnemySkill_ElectroBall>("ElectroBall", 3, 5);
    RegisterSkill<EnemySkill_ElectroBeam>("ElectroBeam", 3, 5);
    RegisterSkill<EnemySkill_FireShield>("FireShield", 5, 8);
    RegisterSkill<EnemySkill_Frost>("Frost", 3, 5);
    RegisterSkill<EnemySkill_GroundFire>("GroundFire", 3, 5);
    RegisterPassive<EnemySkill_HealthUP>("HealthUP", "Aura_HealthUP", "enemy/aura_health");
    // The skill and its aura go by different names here: PowerUP shows Aura_AttackUP.
    RegisterPassive<EnemySkill_PowerUP>("PowerUP", "Aura_AttackUP", "enemy/aura_attack");
    RegisterPassive<EnemySkill_SpeedUP>("SpeedUP", "Aura_SpeedUP", "enemy/aura_speed");

    // These pools carry the prefix ES_ before the skill's name, which keeps them apart from the
    // hero's pools.
    RegisterTemplate("Pool/ES_ElectroBall", BuildElectroBall);
    RegisterTemplate("Pool/ES_ElectroBeam", BuildElectroBeam);
    RegisterTemplate("Pool/ES_FireShield", BuildFireShield);
    RegisterTemplate("Pool/ES_Frost", BuildFrost);
    RegisterTemplate("Pool/ES_GroundFire", BuildGroundFire);
}

}  // namespace ember
