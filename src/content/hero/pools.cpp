// The pool registries' objects, from assets/tables/pools.json: per pool its "template", its "size" and whether it may
// "grow".
#include "combat/hit_effect_pool.h"
#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "content/hero/hero_content.h"
#include "content/kit/kit.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The floating texts rise by some twenty units of their pool.
constexpr float kTextUnit = 0.1f;

Pool& AddPool(Entity& parent, const Json& table, const std::string& name) {
    const Json row = table[name];
    row.AllowKeys({"template", "size", "grow"});
    const Template what = LoadTemplate(row["template"].AsString());
    return parent.AddChild(name).Add<Pool>(what, row["size"].AsInt(), row["grow"].AsBool());
}

void AddSharedPools(Entity& registry, const Json& table) {
    auto& pools = registry.Add<ObjectPool>();
    const auto add = [&](Ref<Pool>& field, const char* name) { field = AddPool(registry, table, name); };
    add(pools.DropItem_Coin01, "DropItem_Coin01");
    add(pools.DropItem_Armor, "DropItem_Armor");
    add(pools.DropItem_Gem, "DropItem_Gem");
    add(pools.DropItem_Ruby, "DropItem_Ruby");
    add(pools.DungeonPortal, "DungeonPortal");
    add(pools.ArrowNormal, "ArrowNormal");
    add(pools.ArrowSummon, "ArrowSummon");
    add(pools.Bullet05, "Bullet05");
    add(pools.SkeletonBolt, "SkeletonBolt");
    add(pools.Friend_Mage_Orb, "Friend_Mage_Orb");
    add(pools.Friend_Mage_Shot, "Friend_Mage_Shot");
    add(pools.Friend_Wizard_Shot, "Friend_Wizard_Shot");
    add(pools.Friend_Wizard_SmallMeteo, "Friend_Wizard_SmallMeteo");
    add(pools.Friend_Hunter_Arrow, "Friend_Hunter_Arrow");
    add(pools.Friend_Bullet, "Friend_Bullet");
    add(pools.Friend_Rocket, "Friend_Rocket");
    add(pools.Friend_Bomb, "Friend_Bomb");
    add(pools.Friend_Muzzle, "Friend_Muzzle");
    add(pools.Effect_Muzzle01, "Effect_Muzzle01");
    add(pools.Effect_Muzzle02, "Effect_Muzzle02");
    add(pools.Effect_Muzzle03, "Effect_Muzzle03");
    add(pools.Effect_Nansa, "Effect_Nansa");
    add(pools.Bullet01, "Bullet01");
    add(pools.Bullet02, "Bullet02");
    add(pools.Bullet03, "Bullet03");
    add(pools.Bullet04, "Bullet04");
    add(pools.Bullet_HeavyGun, "Bullet_HeavyGun");
    add(pools.Bullet_HeavyGunSpecial, "Bullet_HeavyGunSpecial");
    add(pools.Grenade, "Grenade");
    add(pools.HydraBall, "HydraBall");
    add(pools.FrostHydraBall, "FrostHydraBall");
    add(pools.CannonNansa, "CannonNansa");
    add(pools.Turret, "Turret");
    add(pools.FlyingAttackSpecial, "FlyingAttackSpecial");
    add(pools.ES_GroundFire, "ES_GroundFire");
    add(pools.ES_ElectroBall, "ES_ElectroBall");
    add(pools.ES_ElectroBeam, "ES_ElectroBeam");
    add(pools.ES_Frost, "ES_Frost");
    add(pools.ES_FireShield, "ES_FireShield");
    add(pools.Sign_Magic, "Sign_Magic");
    add(pools.Sign_Scope, "Sign_Scope");
    add(pools.Aura_AttackUP, "Aura_AttackUP");
    add(pools.Aura_HealthUP, "Aura_HealthUP");
    add(pools.Aura_SpeedUP, "Aura_SpeedUP");
    add(pools.Splat_Blood, "Splat_Blood");
    add(pools.Splat_Dust, "Splat_Dust");
    add(pools.Splat_Ice, "Splat_Ice");
    add(pools.Lich_Magic, "Lich_Magic");
    add(pools.Demon_Meteo, "Demon_Meteo");
    add(pools.Demon_IceMeteo, "Demon_IceMeteo");
    add(pools.Demon_FireBall, "Demon_FireBall");
    add(pools.Demon_Punch, "Demon_Punch");
    add(pools.Demon_JumpAttack, "Demon_JumpAttack");
    add(pools.Demon_Summon, "Demon_Summon");
    add(pools.Brave_Arrow, "Brave_Arrow");
    add(pools.GoblinWizardShot, "GoblinWizardShot");
    add(pools.RedBatShot, "RedBatShot");
    add(pools.Puple_Fireball, "Puple_Fireball");
    add(pools.RocketMissileFire, "RocketMissileFire");
    add(pools.DevilHorse, "DevilHorse");
    add(pools.Bullet_Enemy01, "Bullet_Enemy01");
    add(pools.Enemy_Rocket, "Enemy_Rocket");
    add(pools.Enemy_Bomb, "Enemy_Bomb");
}

void AddSpellPools(Entity& registry, const Json& table) {
    auto& pools = registry.Add<MagicianObjectPool>();
    const auto add = [&](Ref<Pool>& field, const char* name) { field = AddPool(registry, table, name); };
    add(pools.FireBall, "FireBall");
    add(pools.BigFireBall, "BigFireBall");
    add(pools.FireBird, "FireBird");
    add(pools.IceBird, "IceBird");
    add(pools.Hydra, "Hydra");
    add(pools.FrostHydra, "FrostHydra");
    add(pools.Meteo, "Meteo");
    add(pools.FrostMeteo, "FrostMeteo");
    add(pools.Orb_Fire, "Orb_Fire");
    add(pools.Orb_Ice, "Orb_Ice");
    add(pools.FrostBall, "FrostBall");
    add(pools.FrostShot, "FrostShot");
    add(pools.PillarFire, "PillarFire");
    add(pools.Hurricane, "Hurricane");
}

void AddHitEffectPools(Entity& registry, const Json& table) {
    const auto one = [&](const std::string& name) { return Ref(AddPool(registry, table, name)); };
    const auto variants = [&](const std::string& name) { return std::vector{one(name + "01"), one(name + "02")}; };
    auto& pools = registry.Add<HitEffectPool>();
    pools.NormalEffect = variants("Hit_Normal");
    pools.FireEffect = variants("Hit_Fire");
    pools.ColdEffect = variants("Hit_Cold");
    pools.LightEffect = variants("Hit_Light");
    pools.StunEffect = one("Hit_Stun");
    pools.BulletEffect = one("Hit_Bullet");
    pools.ArrowEffect = one("Hit_Arrow");
    pools.ArmorPiercingEffect = one("Hit_ArmorPiercing");
}

}  // namespace

void AddPools(Entity& sceneRoot) {
    const Json table = LoadAsset("tables/pools.json");
    Entity& registry = sceneRoot.AddChild("ObjectPool");
    AddSharedPools(registry, table);
    AddSpellPools(registry.AddChild("MagicianObjectPool"), table);
    AddHitEffectPools(registry.AddChild("HitEffectPool"), table);

    Entity& canvas = kit::WorldCanvas(sceneRoot.AddChild("Canvas(HealthBar)"));
    AddPool(canvas, table, "ItemNameToolTip");
    AddPool(canvas, table, "CombatText").GetEntity().SetLocalScale(Vec3(kTextUnit));
    AddPool(canvas, table, "AnimText").GetEntity().SetLocalScale(Vec3(kTextUnit));
}

}  // namespace ember
