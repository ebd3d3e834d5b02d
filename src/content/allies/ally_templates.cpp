/*
 * Builds the bodies of the hero's followers. Mercenaries and porters become templates under a
 * path, while the skeletons and the drone are built straight into the scene, switched off, and
 * handed to the hero. A mercenary's builder adds what the kinds share, then calls the Wire
 * overload for its component type, which hangs on the muzzles, effects, sounds and hit areas of
 * that kind. Ranges and hit areas come from AllyFigures, looked up by name, so the names in code
 * and table have to agree.
 */
#include "allies/caster_friends.h"
#include "allies/drone_base.h"
#include "allies/melee_friends.h"
#include "allies/mercenary.h"
#include "allies/porter_base.h"
#include "allies/ranged_friends.h"
#include "allies/summon_base.h"
#include "combat/effect_lifetimes.h"
#include "content/allies/allies_content.h"
#include "content/allies/ally_figures.h"
#include "content/combat/combat_content.h"
#include "content/game_scene/game_scene.h"
#include "content/hero/hit_records.h"
#include "enemies/enemy_health_bar.h"
#include "game/sound/sound_on_enable.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/json.h"
#include "platform/modelling/model.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

void AddAgent(Entity& body, float radius) {
    auto& agent = body.Add<NavAgent>();
    agent.speed = AllyRunSpeed();
    agent.radius = radius;
    AddBlobShadow(body, radius + 0.15f);
}

Entity& Point(Entity& body, const char* name, Vec3 position) {
    return body.AddChild(name).SetLocalPosition(position);
}

// Switched off until it is wanted; one that does not loop switches itself off again.
Entity& Effect(Entity& body, const char* name, const char* effect, float scale = 1, Vec3 position = kZero,
               const char* sound = nullptr) {
    const ParticleSystem& particles = AddEffect(body, effect, name);
    Entity& entity = particles.GetEntity().SetActive(false).SetLocalPose(position, kNoRotation, Vec3(scale));
    if (!particles.loops) entity.Add<SelfParticleSystemDisable>();
    if (sound) entity.Add<SoundOnEnable>(sound);
    return entity;
}

SoundSource& Sound(Entity& holder, const char* clip) {
    auto& source = holder.Add<SoundSource>(clip);
    source.playOnEnable = false;
    source.volume = 0.6f;
    return source;
}

// One of the kind's "hitAreas" in assets/tables/allies.json.
HeroWeaponInfo& HitArea(Entity& body, const Json& figures, const char* name) {
    // One name serves as the key in the table and as the child's name, so a rename has to change
    // both. The area is made switched off and strikes nothing until something switches it on.
    const Json figure = figures["hitAreas"][name];
    Entity& area = Point(body, name, {0, 1, figure["ahead"].AsFloat()}).SetActive(false);
    area.Add<SphereCollider>(figure["radius"].AsFloat()).SetTrigger();
    return AddHitRecord(area, figure["record"].AsString());
}

Entity& Blade(Entity& body, const Json& figures, const char* name) {
    HeroWeaponInfo& record = HitArea(body, figures, name);
    // The bearer is named as attacker here and not in HitArea, which the skeletons use directly.
    record.Attacker = body;
    return record.GetEntity();
}

// RegisterMercenary picks among these overloads by the component's type, so a new kind does not
// compile without an overload that fits it. Kinds without melee colliders leave the figures
// unnamed.
void Wire(Friend_Knight& knight, Entity& body, const Json& figures) {
    knight.AttackSound = Sound(body.AddChild("AttackSound"), "Swing");
    knight.ShieldAttackSound = Sound(body.AddChild("ShieldAttackSound"), "Swing_Heavy");
    knight.Coll_NormalAttack = Blade(body, figures, "Coll_NormalAttack");
    knight.Coll_ShiledAttack = Blade(body, figures, "Coll_ShiledAttack");
}

void Wire(Friend_Barbarian& barbarian, Entity& body, const Json& figures) {
    const Vec3 chest{0, 1.1f, 0.3f};
    barbarian.nNumAttack = 3;
    barbarian.effect_Attack01 = Effect(body, "effect_Attack01", "hero/slash_heavy", 0.75f, chest, "Swing_Heavy");
    // The first swing's slash, rolled 170 degrees about the forward axis, so that it sweeps back
    // the other way. The rotation is set after Effect, which resets it.
    barbarian.effect_Attack02 = Effect(body, "effect_Attack02", "hero/slash_heavy", 0.75f, chest, "Swing_Heavy")
                                    .SetLocalRotation(Euler(0, 0, 170));
    barbarian.effect_Attack03 = Effect(body, "effect_Attack03", "hero/slash_cleave", 0.75f, chest, "Swing_Heavy");
    barbarian.effect_WhirlWind = Effect(body, "effect_WhirlWind", "hero/whirlwind", 0.9f, kZero, "Skill_Windmill");
    barbarian.effect_JumpAttack = Effect(body, "effect_JumpAttack", "hero/earthquake", 0.6f, kForward, "Crush_Stone");
    barbarian.coll_Normal = Blade(body, figures, "coll_Normal");
    barbarian.coll_WhirlWind = Blade(body, figures, "coll_WhirlWind");
    barbarian.coll_JumpAttack = Blade(body, figures, "coll_JumpAttack");
    barbarian.sound_JumpAttack = AddOneShotSound(body, "sound_JumpAttack", "Skill_Jump");
}

void Wire(Friend_Archer& archer, Entity& body, const Json&) {
    archer.ArrowStartPos = Point(body, "ArrowStartPos", {0, 1.15f, 0.7f});
    Sound(body, "NorArrow");
}

void Wire(Friend_Hunter& hunter, Entity& body, const Json&) {
    hunter.ArrowStartPos = Point(body, "ArrowStartPos", {0, 1.15f, 0.7f});
    hunter.effect_spark = Effect(body, "effect_spark", "hit_cold_glint", 0.5f, {0, 1.15f, 0.6f});
    // Builds a holder with a flash and an arrow in it. Holder and arrow both start switched off,
    // so switching the holder on brings the flash but not yet the arrow.
    const auto shot = [&body](const char* name, const char* flash) -> Entity& {
        Entity& holder = body.AddChild(name).SetActive(false);
        AddEffect(holder, flash);
        MakeArrow(holder.AddChild("coll_arrow").SetActive(false), "Friend_Hunter_Arrow");
        return holder;
    };
    hunter.effect_Attack01_01 = shot("effect_Attack01_01", "muzzle_special");
    hunter.effect_Attack01_02 = shot("effect_Attack01_02", "hit_arrow");
}

void Wire(Friend_Gunner& gunner, Entity& body, const Json&) {
    gunner.BulletStartPos = Point(body, "BulletStartPos", {0.15f, 1.15f, 0.6f});
    gunner.dummy_Bomb = Point(body, "dummy_Bomb", {0, 1.7f, 0.5f});
    // The outer pair comes first, then the inner one, left before right. All four share one name,
    // so they are told apart by their index in the list.
    for (const float side : {-0.45f, 0.45f, -0.25f, 0.25f})
        gunner.dummy_Rockets.emplace_back(Point(body, "dummy_Rocket", {side, 1.6f, -0.1f}));
    gunner.muzzle_Bomb = Effect(body, "muzzle_Bomb", "muzzle_heavy", 1, {0, 1.5f, 0.6f});
    gunner.sound_ReloadBullet = AddOneShotSound(body, "sound_ReloadBullet", "Item_Gun");
}

void Wire(Friend_Mage& mage, Entity& body, const Json&) {
    mage.MagicStartPos = Point(body, "MagicStartPos", {0, 1.3f, 1});
}

void Wire(Friend_Wizard& wizard, Entity& body, const Json&) {
    wizard.MagicStartPos = Point(body, "MagicStartPos", {0, 1.3f, 1});
    wizard.Effect_Special01 = Effect(body, "Effect_Special01", "hero/berserk", 0.7f, kZero, "Boss_Cast");
    wizard.Effect_Special02 = Effect(body, "Effect_Special02", "hero/berserk_aura");
}

// The lambdas copy the strings, since they outlive the arguments of this call. For "Knight" the
// paths are "Friend/Knight" and the same with the preview suffix.
template <class Kind>
void RegisterMercenary(const std::string& kind, const std::string& model) {
    const std::string path = "Friend/" + kind;
    RegisterTemplate(path, [=](Entity& body) {
        const Json figures = AllyFigures(kind);
        body.SetLayer("Friend");
        AttachCharacter(body, model);
        KeepFullDetail(body);
        AddAgent(body, 0.45f);
        body.Add<CapsuleCollider>(0.45f, 1.9f, kUp).SetTrigger();
        Effect(body, "RevivalEffect", "hero/revival", 1, kZero, "LevelUp");  // as the hero's own revival sounds
        auto& mercenary = body.Add<Kind>();
        // Squared: a value of 64 stands for a reach of 8 units.
        mercenary.fAttackRange = figures["attackRange"].AsFloat();
        mercenary.HealthBarPrefab = LoadTemplate(EnemyHealthBar::kTemplatePath);
        mercenary.HealthBarOffset = kUp * 2.4f;
        mercenary.FrozenTexture = Texture::Load("frozen");
        Wire(mercenary, body, figures);
    });
    // The preview is the bare character, without agent, collider or mercenary component. It runs
    // on unscaled time, so it moves even while game time stands still.
    RegisterTemplate(path + Mercenary::kPreviewSuffix,
                     [=](Entity& body) { AttachCharacter(body, model).unscaledTime = true; });
}

// Only a collecting porter gets a trigger and the layer that goes with it. Porters have no row of
// their own in the table and take just the shared run speed from it.
template <class Kind>
void RegisterPorter(const std::string& path, const std::string& model, bool collects) {
    RegisterTemplate(path, [=](Entity& body) {
        AttachCharacter(body, model);
        KeepFullDetail(body);
        AddAgent(body, 0.4f);
        // Tall, to reach what has come to rest on a step or a plinth.
        if (collects) body.SetLayer("Water").Add<CapsuleCollider>(0.9f, 3.0f, kUp * 0.5f).SetTrigger();
        body.Add<Kind>();
    });
}

// The name is used three times: for the child, for the model under "allies/" and for the table's
// row. ArmForMelee reads it back from the entity, so the entity must not be renamed in between.
template <class Kind>
Kind& AddSkeleton(Entity& parent, Hero& hero, const std::string& name, int place) {
    Entity& body = parent.AddChild(name).SetActive(false);
    AttachCharacter(body, "allies/" + name);
    KeepFullDetail(body);
    AddAgent(body, 0.4f);
    auto& skeleton = body.Add<Kind>();
    skeleton.nPostion = place;
    skeleton.fAttackRange = AllyFigures(name)["attackRange"].AsFloat();
    skeleton.Effect_Gen = Effect(body, "Effect_Gen", "hero/teleport_out", 1, kZero, "Skeleton01_Attack");
    // The list fills in the order of the calls in AddSummons: king, warrior, archer, mage.
    hero.summons_Omni.emplace_back(skeleton);
    return skeleton;
}

void ArmForMelee(MeleeSkeleton& skeleton) {
    skeleton.nNumAttack = 2;
    Sound(skeleton.GetEntity(), "Swing");
    HitArea(skeleton.GetEntity(), AllyFigures(skeleton.GetEntity().Name()), "Coll");
}

// The agent sits on the body while the model hangs below it as a child, so the model can be scaled
// and moved without touching the agent.
void AddDrone(Entity& parent, Hero& hero) {
    Entity& body = parent.AddChild("Drone").SetActive(false);
    AddAgent(body, 0.3f);
    auto& drone = body.Add<DroneBase>();
    drone.nPostion = 3;
    drone.fAttackRange = AllyFigures("drone")["attackRange"].AsFloat();
    drone.model = body.AddChild("Model").SetLocalScale(Vec3(1.4f));  // to be read at a glance beside the hero
    AttachModel(*drone.model, "allies/drone");
    AddAnimator(*drone.model, "allies/drone");  // only spins the fans
    KeepFullDetail(*drone.model);
    // A child of the scaled model: 0.25 to the side becomes 0.35 units, and 0.53 ahead about 0.74.
    drone.LDummy = Point(*drone.model, "LDummy", {-0.25f, -0.14f, 0.53f});
    drone.RDummy = Point(*drone.model, "RDummy", {0.25f, -0.14f, 0.53f});
    // Starts and ends at -0.5, so that it can repeat without a jump.
    drone.curvePosY = Curve({{0, -0.5f}, {0.5f, 0.5f}, {1, -0.5f}}, Curve::Shape::Smooth);
    drone.curveBandong = Curve({{0, 0}, {0.08f, 0.5f}, {0.5f, 0}}, Curve::Shape::Smooth);
    hero.drone = drone;
}

}  // namespace

void RegisterAllies() {
    // Type, name and model go together: the type picks the wiring, the name the path and the
    // table's row.
    RegisterMercenary<Friend_Knight>("Knight", "allies/knight");
    RegisterMercenary<Friend_Archer>("Archer", "allies/archer");
    RegisterMercenary<Friend_Wizard>("Wizard", "allies/wizard");
    RegisterMercenary<Friend_Mage>("Mage", "allies/mage");
    RegisterMercenary<Friend_Barbarian>("Barbarian", "allies/barbarian");
    RegisterMercenary<Friend_Hunter>("Hunter", "allies/hunter");
    RegisterMercenary<Friend_Gunner>("Gunner", "allies/gunner");
    RegisterPorter<Porter_Basic>("Friend/Porter_Basic", "allies/porter_basic", false);
    RegisterPorter<Porter_Adv01>("Friend/Porter_Adv01", "allies/porter_adv", true);
}

void AddSummons(GameScene& scene) {
    // Dereferenced unchecked, so the hero has to stand under the scene's root already.
    Hero& hero = *scene.root.GetInChildren<Hero>(true);
    Entity& summons = scene.root.AddChild("Summons");
    ArmForMelee(AddSkeleton<Summon_Skeletons_King>(summons, hero, "skeleton_king", 10));
    ArmForMelee(AddSkeleton<Summon_Skeletons_Warrior>(summons, hero, "skeleton_warrior", 11));
    auto& archer = AddSkeleton<Summon_Skeletons_Archer>(summons, hero, "skeleton_archer", 12);
    archer.ArrowStartPos = Point(archer.GetEntity(), "ArrowStartPos", {0, 1.1f, 0.4f});
    AddSkeleton<Summon_Skeletons_Mage>(summons, hero, "skeleton_mage", 13);
    AddDrone(summons, hero);
}

}  // namespace ember
