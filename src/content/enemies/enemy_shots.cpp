/*
 * Assembles the shots, bombs, traps, spikes, warning signs and splashes of a fight, and registers
 * each builder under a template name. RegisterEnemyShots is the way in: it hands over table rows
 * and functions, and the builders put an entity together from shared pieces. Bolts and arrows hurt
 * with the sphere that flies, while shells, bombs and rockets hurt with a separate blast. Warning
 * signs and several blasts take their size from the same two radii, so a change to one of these
 * alters both what is shown and what hurts.
 */
#include "combat/arrow_enemy_disable.h"
#include "combat/effect_lifetimes.h"
#include "combat/fade_disable.h"
#include "combat/projectile_missile_disable.h"
#include "combat/wall_burst_sound.h"
#include "combat/wall_hit.h"
#include "content/enemies/enemy_parts.h"
#include "content/hero/hit_records.h"
#include "enemies/enemy_bomb_disable.h"
#include "enemies/enemy_rocket_disable.h"
#include "enemies/monster_die.h"
#include "hero/hero_weapon_info.h"
#include "hero/hit_kinds.h"
#include "platform/audio/sound_source.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/ribbon.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

// The pooled things that enemies throw, call down or leave behind.
namespace ember {
namespace {

// The radii of the warning signs at size 1. Each blast is as wide as the sign that announces it.
constexpr float kMagicSignRadius = 1.85f;
// Two blasts use a share of this radius: the guardian missile 2.6 * 0.6 = 1.56 and the bomb 2.6 *
// 0.7 = 1.82. Each therefore fits a scope sign shown at that same size, 0.6 or 0.7.
constexpr float kScopeSignRadius = 2.6f;

// One bolt that flies straight and hurts by touch. The pool name goes behind "Pool/" to make the
// template name, so its spelling is part of a key.
struct BoltRow {
    const char* pool;
    const char* effect;  // and the same with "_hit"
    float radius;
    // Becomes the missile's DisableTime.
    float seconds;
    // Its sound type also picks the clip for the burst, so a bolt sounds alike on the hero and on
    // a wall.
    Harm harm;
};

// RegisterEnemyShots keeps references to these rows inside the stored builders, so the table must
// stay at namespace scope.
constexpr BoltRow kBolts[]{
    {"RedBatShot", "enemy/bat_spit", 0.25f, 2.2f, {0.7f, HitSoundType_Fire}},
    {"GoblinWizardShot", "enemy/goblin_bolt", 0.3f, 1.4f, {0.9f, HitSoundType_Lightning}},
    {"Lich_Magic", "enemy/lich_bolt", 0.5f, 1.4f, {1.1f, HitSoundType_Cold}},
    {"Puple_Fireball", "enemy/queen_fireball", 0.35f, 1, {1.1f, HitSoundType_Fire}},
    {"Demon_FireBall", "enemy/necromancer_fireball", 0.6f, 1.4f, {2, HitSoundType_Fire, true}},
    {"Demon_Punch", "enemy/juggernaut_punch", 0.7f, 1.2f, {1.8f, HitSoundType_Axe, true}},
    {"Bullet_Enemy01", "enemy/gatling_bullet", 0.2f, 0.9f, {0.4f, HitSoundType_Sword, true}},
};

void RegisterPooled(const std::string& pool, Template::Assemble assemble) {
    RegisterTemplate("Pool/" + pool, std::move(assemble));
}

// Returns the collider so that the caller decides whether the flying body itself hurts: bolts and
// arrows pass it to MakeHarmful, shells and rockets do not. As a trigger it reports a touch
// without pushing what it meets.
Collider& AddFlyingSphere(Entity& shot, float radius, bool falls = false) {
    shot.Add<Body>(Body::Setup{.gravity = falls});
    return shot.Add<SphereCollider>(radius).SetTrigger();
}

// Gives the shot its flight effect and a second one for the end, found by adding "_hit":
// "enemy/bat_spit" is followed by "enemy/bat_spit_hit". The second starts inactive, so a collider
// or sound that a caller hangs on it stays idle during the flight.
ProjectileMissileDisable& AddMissile(Entity& shot, const std::string& effect, float seconds, const char* blastName) {
    auto& missile = shot.Add<ProjectileMissileDisable>();
    missile.DisableTime = seconds;
    missile.ProjectileEffect = AddEffect(shot, effect).GetEntity();
    missile.ExpolsionEffect = AddEffect(shot, effect + "_hit", blastName).GetEntity().SetActive(false);
    return missile;
}

// The harm sits on the flying sphere; the burst adds only a picture and a sound.
void BuildBolt(Entity& shot, const BoltRow& row) {
    MakeHarmful(AddFlyingSphere(shot, row.radius), row.harm);
    Entity& burst = *AddMissile(shot, row.effect, row.seconds, "Explosion").ExpolsionEffect;
    auto& sound = burst.Add<SoundSource>(StruckHeroSound(row.harm.sound));
    sound.positional = true;
    // Showing the burst must not play the clip by itself, since the source is handed to
    // WallBurstSound below.
    sound.playOnEnable = false;
    sound.ringsOut = true;
    shot.Add<WallBurstSound>().sound = sound;
}

// Shared by the collider and the wall hit, so that both keep to the same sound type.
constexpr Harm kArrowHarm{0.85f, HitSoundType_Sword};

// Has no blast object, so it goes without AddMissile and takes its time limit from
// ArrowEnemyDisable.
void BuildArrow(Entity& arrow) {
    MakeHarmful(AddFlyingSphere(arrow, 0.2f), kArrowHarm);
    AttachModel(arrow, "enemy_gear/arrow");
    arrow.AddChild("Trail").Add<TrailRenderer>(Color{1, 0.35f, 0.2f, 0.8f}, 0.14f, 0.15f);
    // On a wall it splinters as the hero's arrows do, with the sound it makes on the hero.
    WallHit::AddTo(arrow, HitType_Arrow, StruckHeroSound(kArrowHarm.sound));
    arrow.Add<ArrowEnemyDisable>().DisableTime = 0.9f;
}

// Unlike the burst of a bolt, this source keeps the default of playOnEnable.
void AddBlastSound(Entity& blast) {
    auto& sound = blast.Add<SoundSource>("Explo01");
    sound.volume = 0.7f;
    sound.ringsOut = true;
}

// Harmless in flight; what hurts is its blast, wherever it first touches.
ProjectileMissileDisable& BuildShell(Entity& shell, const char* effect, const char* blastName, float blastRadius,
                                     const Harm& harm, bool falls) {
    AddFlyingSphere(shell.SetLayer("EnemyShell"), 0.4f, falls);
    auto& missile = AddMissile(shell, effect, 3, blastName);
    // The blast hangs on the hit effect, which AddMissile has left inactive, so its collider
    // cannot hurt before the effect is switched on.
    MakeHarmful(missile.ExpolsionEffect->Add<SphereCollider>(blastRadius), harm);
    AddBlastSound(*missile.ExpolsionEffect);
    return missile;
}

// Dropped from 15 m, it whistles down for the 1.6 s until it bursts.
void BuildMeteor(Entity& meteor, const char* effect, const Harm& harm) {
    // BuildShell leaves the camera shake at its default for the guardian missile; only meteors set
    // it, through the returned component.
    BuildShell(meteor, effect, "Coll_Weapon", kMagicSignRadius, harm, true).bCameraShake = true;
    meteor.Add<SoundSource>("Meteor_Drop").positional = true;
}

// Gives the blast the hit record of the side that threw it, and returns that when it is an ally's.
Ref<HeroWeaponInfo> ArmBlast(Entity& shell, Collider& blast, const char* allyRecord, const Harm& enemyHarm) {
    // A null allyRecord means an enemy threw it. "Friend_Bomb" gives the layer "AllyShell" and a
    // hit record, and enemyHarm goes unused; null gives "EnemyShell", a harmful blast and a null
    // result.
    shell.SetLayer(allyRecord ? "AllyShell" : "EnemyShell");
    if (allyRecord) return AddHitRecord(blast.SetTrigger().GetEntity(), allyRecord);
    MakeHarmful(blast, enemyHarm);
    return nullptr;
}

// Builds both sides' bombs, with the intact bomb and the explosion on separate branches.
// EnemyBombDisable is handed only the hit record here, neither of the branches.
void BuildBomb(Entity& bomb, const char* allyRecord) {
    bomb.Add<SphereCollider>(0.25f).SetTrigger();
    Entity& body = bomb.AddChild("BombType").AddChild("Mouse_Bomb");
    AttachModel(body, "enemy_gear/bomb");
    AddEffect(body, "grenade_fuse").GetEntity().SetLocalPosition(kUp * 0.4f);

    Entity& blast = AddEffect(bomb.AddChild("ExplosionType"), "enemy/bomb_blast", "explosion01").GetEntity();
    bomb.Add<EnemyBombDisable>().heroweaponinfo =
        ArmBlast(bomb, blast.Add<SphereCollider>(kScopeSignRadius * 0.7f), allyRecord, {1.4f, HitSoundType_Fire, true});
}

// Wires its own parts instead of calling AddMissile, because EnemyRocketDisable holds the exhaust,
// the mesh and the blast separately.
void BuildRocket(Entity& shell, const char* allyRecord) {
    AddFlyingSphere(shell, 0.3f);
    auto& rocket = shell.Add<EnemyRocketDisable>();
    rocket.DisableTime = 1.6f;
    rocket.part = AddEffect(shell, "enemy/rocket_exhaust");
    // Only the picture shrinks for an ally: the trigger of 0.3 and the blast of 1.8 are the same
    // for both sides.
    rocket.RocketMesh = shell.AddChild("RocketMesh").SetLocalScale(Vec3(allyRecord ? 0.6f : 1));
    AttachModel(*rocket.RocketMesh, "enemy_gear/rocket");
    rocket.Explo = AddEffect(shell, "enemy/bomb_blast", "Explosion").GetEntity().SetActive(false);
    AddBlastSound(*rocket.Explo);
    rocket.heroweaponinfo =
        ArmBlast(shell, rocket.Explo->Add<SphereCollider>(1.8f), allyRecord, {2, HitSoundType_Fire, true});
}

void BuildDevilHorse(Entity& trap) {
    AddEffect(trap, "enemy/devil_pit");
    Entity& hand = AddEffect(trap, "enemy/devil_hand", "hand").GetEntity();
    hand.Add<SoundSource>("Boss_Spike");
    AddAnimator(hand, "enemy_gear/devil_hand");
    AttachModel(hand, "enemy_gear/devil_hand");
    // The collider has a child of its own that starts inactive, so the pit and the hand can show
    // before anything hurts. Nothing in this builder turns it on.
    MakeHarmful(trap.AddChild("coll").SetActive(false).Add<SphereCollider>(kMagicSignRadius),
                {2.6f, HitSoundType_Axe, true});
    trap.Add<TimedHitDisable>(3.0f);
}

void BuildSpike(Entity& spike, const char* effect, const Harm& harm) {
    spike.Add<ParticleSystem>(effect);
    // Centred one unit up, the sphere reaches from about 0.1 to 1.9 above the spike's origin.
    MakeHarmful(spike.Add<SphereCollider>(0.9f, kUp), harm);
}

// Lays three sprites flat on the ground, each 2 * radius wide: 3.7 for the magic sign and 5.2 for
// the scope sign.
void BuildSign(Entity& sign, const char* figure, float radius) {
    auto& fade = sign.Add<FadeDisable>();
    fade.fFadeSpeed = 1.5f;
    const auto layer = [&](const char* texture, Shader shader) -> SpriteRenderer& {
        auto& sprite =
            sign.AddChild(texture).Add<SpriteRenderer>(texture, SpriteFacing::Ground, Vec2(2 * radius), shader);
        // Every layer has to be listed here, or it would stay behind while the others fade.
        fade.Rend.emplace_back(sprite);
        return sprite;
    };
    layer("glow", Shader::Tint).material.alpha = 0.6f;
    layer("ring", Shader::Additive);
    layer(figure, Shader::Additive).spin = 40;
}

// The builder keeps the bare pointers and uses them after this call has returned, so pass string
// literals. Without a clip the effect gets no sound source.
void RegisterPlainEffect(const char* pool, const char* effect, const char* clip = nullptr) {
    RegisterPooled(pool, [effect, clip](Entity& entity) {
        entity.Add<ParticleSystem>(effect);
        entity.Add<MonsterDie>();
        if (clip) entity.Add<SoundSource>(clip).positional = true;
    });
}

}  // namespace

void RegisterEnemyShots() {
    // Capturing by reference is sound only because the rows live as long as the program; a table
    // local to this function would leave the builders dangling.
    for (const BoltRow& row : kBolts) RegisterPooled(row.pool, [&row](Entity& e) { BuildBolt(e, row); });
    RegisterPooled("Brave_Arrow", BuildArrow);
    RegisterPooled("RocketMissileFire", [](Entity& e) {
        BuildShell(e, "enemy/guardian_missile", "Explosion", kScopeSignRadius * 0.6f, {1.4f, HitSoundType_Fire, true},
                   false);
    });
    RegisterPooled("Demon_Meteo", [](Entity& e) { BuildMeteor(e, "enemy/meteor", {2, HitSoundType_Fire, true}); });
    RegisterPooled("Demon_IceMeteo", [](Entity& e) {
        BuildMeteor(e, "enemy/ice_meteor", {1.6f, HitSoundType_Cold, true, 0.5f});
    });
    RegisterPooled("Enemy_Bomb", [](Entity& e) { BuildBomb(e, nullptr); });
    RegisterPooled("Friend_Bomb", [](Entity& e) { BuildBomb(e, "Friend_Bomb"); });
    RegisterPooled("Enemy_Rocket", [](Entity& e) { BuildRocket(e, nullptr); });
    RegisterPooled("Friend_Rocket", [](Entity& e) { BuildRocket(e, "Friend_Rocket"); });
    RegisterPooled("DevilHorse", BuildDevilHorse);

    // The spikes are registered by their full names, without the "Pool/" prefix.
    RegisterTemplate("Enemy/Spikes/Rock", [](Entity& e) {
        BuildSpike(e, "enemy/spike_rock", {1.6f, HitSoundType_Axe, true});
    });
    RegisterTemplate("Enemy/Spikes/Hellfire", [](Entity& e) {
        BuildSpike(e, "enemy/spike_hellfire", {1.6f, HitSoundType_Fire, true});
    });
    RegisterTemplate("Enemy/Spikes/Ice", [](Entity& e) {
        BuildSpike(e, "enemy/spike_ice", {1.3f, HitSoundType_Cold, true, 1});
    });

    RegisterPooled("Sign_Magic", [](Entity& e) { BuildSign(e, "runes", kMagicSignRadius); });
    RegisterPooled("Sign_Scope", [](Entity& e) { BuildSign(e, "scope", kScopeSignRadius); });

    RegisterPlainEffect("Splat_Blood", "splat_blood");
    RegisterPlainEffect("Splat_Dust", "splat_dust");
    RegisterPlainEffect("Splat_Ice", "splat_ice");
    RegisterPlainEffect("Demon_JumpAttack", "enemy/leap_landing", "Leap_Land");
    RegisterPlainEffect("Demon_Summon", "enemy/wolf_summon");
}

}  // namespace ember
