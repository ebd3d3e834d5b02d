// The object "Hero": its body, its damage colliders and the effects that it carries. Lengths are in metres from its
// feet, with +Z ahead.
#include "combat/effect_lifetimes.h"
#include "content/hero/hero_content.h"
#include "content/hero/hit_records.h"
#include "game/sound/sound_on_enable.h"
#include "hero/ground_follower.h"
#include "hero/hero_main.h"
#include "hero/target_triggers.h"
#include "platform/audio/sound_source.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "ui/skills/skill_sheet.h"

namespace ember {
namespace {

constexpr int kBarrageSectors = 6;

// Corridors pass behind the tall walls of rooms: whatever the hero wears, weapon and costume too, glows through them.
class SeenThroughWalls : public Component {
protected:
    void OnLateUpdate() override {
        for (const Ref<MeshRenderer>& renderer : GetEntity().GetAllInChildren<MeshRenderer>())
            renderer->material.seenThroughWalls = true;
    }
};

// A switched-off damage sphere at chest height, named after its hit record.
Entity& HitSphere(Entity& parent, const std::string& record, float radius, float ahead = 0) {
    Entity& collider = parent.AddChild(record).SetActive(false).SetLocalPosition({0, 0, ahead});
    collider.Add<SphereCollider>(radius, kUp).SetTrigger();
    AddHitRecord(collider, record);
    return collider;
}

Entity& TargetSphere(Entity& hero, std::string name, float radius) {
    Entity& trigger = hero.AddChild(std::move(name)).SetLayer("Targeting");
    trigger.Add<SphereCollider>(radius).SetTrigger();
    return trigger;
}

// Plays assets/effects/hero/<effect>.json while it is switched on; one that does not loop switches itself off.
Entity& Carry(Entity& parent, std::string_view name, const std::string& effect, const std::string& sound = {}) {
    const ParticleSystem& particles = AddEffect(parent, "hero/" + effect, name);
    Entity& entity = particles.GetEntity().SetActive(false);
    if (!particles.loops) entity.Add<SelfParticleSystemDisable>();
    if (!sound.empty()) entity.Add<SoundOnEnable>(sound);
    return entity;
}

void AddPaladinParts(Hero_Main& hero) {
    Entity& self = hero.GetEntity();
    hero.icon_MeleeNormalAttack = "crossed-swords:steel";
    hero.icon_Avoid = "sprint:white";
    hero.icon_Fury = SheetOf(skillType_Fury).icon;
    hero.icon_Whirlwind = SheetOf(skillType_WhirlWind).icon;
    hero.icon_Earthquake = SheetOf(skillType_Earthquake).icon;
    hero.icon_OmniSlash = SheetOf(skillType_OmniMode).icon;

    hero.Coll_NormalAttack = HitSphere(self, "Coll_NormalAttack", 1.8f, 1.3f);
    hero.Coll_NormalAttack_2Hand = HitSphere(self, "Coll_NormalAttack_2Hand", 2.3f, 1.4f);
    hero.Coll_Charging = HitSphere(self, "Coll_Charging", 2.2f, 1.4f);
    hero.Coll_SpecialCharging = HitSphere(self, "Coll_SpecialCharging", 3.4f, 1);
    hero.coll_Whirlwind = HitSphere(self, "coll_Whirlwind", 3);
    hero.coll_JumpAttack = HitSphere(self, "coll_JumpAttack", 4.5f);
    hero.Coll_Magnet = HitSphere(self, "Coll_Magnet", 7.5f);

    // One crescent serves every cut: turned over for a backhand, tilted for a diagonal.
    Entity& slashes = self.AddChild("swordEffect").SetLocalPosition({0, 1.15f, 0.3f});
    const auto slash = [&](const char* name, const char* effect, float roll) {
        Carry(slashes, name, effect).SetLocalRotation(Euler(0, 0, roll));
    };
    slash("Combo1", "slash", 10);
    slash("Combo2", "slash", 170);
    slash("Combo3", "slash_cross", 0);
    slash("Combo4", "slash_round", 0);
    slash("Combo11", "slash_heavy", 12);
    slash("Combo12", "slash_heavy", 168);
    slash("Combo13", "slash_cleave", 0);

    hero.Effect_Charging = Carry(self, "Effect_Charging", "charge");
    Carry(self, "Dash", "dash", "Skill_Dash");
    Carry(self, "Effect_Magnet", "magnet", "Skill_Magnet");
    Carry(self, "Jump", "jump", "Skill_Jump");
    Carry(self, "Fire_GroundExplosion", "earthquake", "Skill_Earthquake");
    Carry(self, "BerseKerEffect", "berserk", "Skill_Berserk");
    Carry(self, "BerserkAura", "berserk_aura");
    Carry(self, "Effect_Whirlwind", "whirlwind").Add<SoundSource>("Skill_Whirlwind").loop = true;
}

void AddGunnerParts(Hero_Main& hero) {
    Entity& self = hero.GetEntity();
    hero.icon_Gunner_NormalAttack = "crossed-pistols:steel";
    hero.icon_Sliding = "foot-trip:white";
    hero.icon_Grenade = SheetOf(skillType_Grenade).icon;
    hero.icon_Nansa = SheetOf(skillType_Nansa).icon;
    hero.icon_JumpAttack = SheetOf(skillType_FlyingAttack).icon;
    hero.icon_Sentry = SheetOf(skillType_Sentry).icon;

    hero.Coll_Sliding = HitSphere(self, "Coll_Sliding", 1.3f, 0.6f);
    AddEffect(*hero.Coll_Sliding, "hero/slide");
    hero.Coll_Windmil = HitSphere(self, "Coll_Windmil", 2.6f);
    hero.Coll_FinishShot = HitSphere(self, "Coll_FinishShot", 3, 5);
    AddEffect(*hero.Coll_FinishShot, "hero/finish_shot", "Blast").GetEntity().Add<SoundOnEnable>("Gun_Finish");
    // The sectors overlap near the hero, so whoever stands close is hit most often.
    for (int i = 0; i < kBarrageSectors; ++i) {
        Entity& sector = self.AddChild("Barrage").SetLocalRotation(Euler(0, 360.0f * i / kBarrageSectors, 0));
        Entity& collider = HitSphere(sector, "Coll_Nansa", 3.6f, 3.4f);
        AddEffect(collider, "hero/barrage");
        hero.Coll_Nansa.emplace_back(collider);
    }
    TargetSphere(self, "Coll_JATargeting", 9).SetActive(false).Add<JumpAttackPossibleTarget>().gunner = hero;

    hero.Effect_SpecialNansa = Carry(self, "Effect_SpecialNansa", "barrage_walk");
    Carry(self, "WindmilEffect", "windmill", "Skill_Windmill");
}

void AddMagicianParts(Hero_Main& hero) {
    Entity& self = hero.GetEntity();
    hero.icon_Magician_NormalAttack = "orb-wand:steel";
    hero.icon_Teleport = "teleport:lightning";
    hero.icon_Orb = SheetOf(skillType_Orb).icon;
    hero.icon_FireBird = SheetOf(skillType_FireBird).icon;
    hero.icon_Hydra = SheetOf(skillType_Hydra).icon;
    hero.icon_Meteo = SheetOf(skillType_Meteo).icon;

    self.AddChild("MagicDummy").SetLocalPosition({0, 1.2f, 0.8f});
    TargetSphere(self, "Coll_Meteo", 11).Add<MeteoPossibleTarget>().Sibling<Collider>()->SetEnabled(false);
    // Beside the hero, not below it: the place of departure must stay behind.
    hero.TeleportEffects = Scenes::MainRoot().AddChild("TeleportEffects");
    Carry(*hero.TeleportEffects, "TeleportIn", "teleport_in", "Teleport_In");
    Carry(*hero.TeleportEffects, "TeleportOut", "teleport_out", "Teleport_Out");
}

}  // namespace

Hero_Main& AddHeroAvatar(Entity& sceneRoot, Entity& overlay) {
    Entity& self = sceneRoot.AddChild("Hero").SetTag("Player").SetLayer("Player");
    // With this mass and drag a combo's push is a half step, the dodge five metres and the charge seven. The drag
    // leaves alone the speeds that running and spinning steer at.
    self.Add<Body>(Body::Setup{.mass = 1.4f, .drag = 4.5f, .friction = 0, .gravity = false, .freezeRotation = true});
    // Clear of the floor, which GroundFollower looks after.
    self.Add<CapsuleCollider>(0.45f, 1.9f, Vec3(0, 1.15f, 0));
    AddAnimator(self, "hero/moves");
    AddBlobShadow(self, 0.7f);

    auto& hero = self.Add<Hero_Main>();
    self.Add<GroundFollower>();
    self.Add<SeenThroughWalls>();
    // The spells that burst about the hero thin in front of it rather than hide it.
    self.Add<KeptInSight>(2.1f, 0.55f);
    hero.CanvasOverlay = overlay;
    hero.FrozenTexture = Texture::Load("frozen");
    hero.icon_Looting = "grab:gold";
    hero.pos = {1000, 0, 0};
    hero.Coll_Target = TargetSphere(self, "Coll_Target", 7).Add<PossibleTarget>().Sibling<SphereCollider>();

    AddPaladinParts(hero);
    AddGunnerParts(hero);
    AddMagicianParts(hero);
    Carry(self, "LevelUpEffect", "level_up");
    Carry(self, "RevivalEffect", "revival");
    for (const char* cry : {"Man_Die", "Woman_Die"}) self.AddChild(cry).Add<SoundSource>(cry).playOnEnable = false;
    return hero;
}

}  // namespace ember
