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

// The name serves twice: it picks the row of the table and names the child object that carries the
// Pool. The result is the component, not its object, so a caller that wants to place or scale the
// pool goes through GetEntity().
Pool& AddPool(Entity& parent, const Json& table, const std::string& name) {
    const Json row = table[name];
    row.AllowKeys({"template", "size", "grow"});
    const Template what = LoadTemplate(row["template"].AsString());
    return parent.AddChild(name).Add<Pool>(what, row["size"].AsInt(), row["grow"].AsBool());
}

// A registry's field is named for its row in the table and for its object in the scene.
#define EMBER_POOL(field) pools.field = AddPool(registry, table, #field)

// EMBER_POOL relies on locals called pools, registry and table, so these names must stay.
// EMBER_POOL(Bullet01) becomes pools.Bullet01 = AddPool(registry, table, "Bullet01"). A new pool
// therefore needs a field in ObjectPool, a line here and a row of the same spelling in the table;
// renaming one means renaming all three.
void AddSharedPools(Entity& registry, const Json& table) {
    auto& pools = registry.Add<ObjectPool>();
    EMBER_POOL(DropItem_Coin01);
    EMBER_POOL(DropItem_Armor);
    EMBER_POOL(DropItem_Gem);
    EMBER_POOL(DropItem_Ruby);
    EMBER_POOL(DungeonPortal);
    EMBER_POOL(ArrowNormal);
    EMBER_POOL(ArrowSummon);
    EMBER_POOL(Bullet05);
    EMBER_POOL(SkeletonBolt);
    EMBER_POOL(Friend_Mage_Orb);
    EMBER_POOL(Friend_Mage_Shot);
    EMBER_POOL(Friend_Wizard_Shot);
    EMBER_POOL(Friend_Wizard_SmallMeteo);
    EMBER_POOL(Friend_Hunter_Arrow);
    EMBER_POOL(Friend_Bullet);
    EMBER_POOL(Friend_Rocket);
    EMBER_POOL(Friend_Bomb);
    EMBER_POOL(Friend_Muzzle);
    EMBER_POOL(Effect_Muzzle01);
    EMBER_POOL(Effect_Muzzle02);
    EMBER_POOL(Effect_Muzzle03);
    EMBER_POOL(Effect_Nansa);
    EMBER_POOL(Bullet01);
    EMBER_POOL(Bullet02);
    EMBER_POOL(Bullet03);
    EMBER_POOL(Bullet04);
    EMBER_POOL(Bullet_HeavyGun);
    EMBER_POOL(Bullet_HeavyGunSpecial);
    EMBER_POOL(Grenade);
    EMBER_POOL(HydraBall);
    EMBER_POOL(FrostHydraBall);
    EMBER_POOL(CannonNansa);
    EMBER_POOL(Turret);
    EMBER_POOL(FlyingAttackSpecial);
    EMBER_POOL(ES_GroundFire);
    EMBER_POOL(ES_ElectroBall);
    EMBER_POOL(ES_ElectroBeam);
    EMBER_POOL(ES_Frost);
    EMBER_POOL(ES_FireShield);
    EMBER_POOL(Sign_Magic);
    EMBER_POOL(Sign_Scope);
    EMBER_POOL(Aura_AttackUP);
    EMBER_POOL(Aura_HealthUP);
    EMBER_POOL(Aura_SpeedUP);
    EMBER_POOL(Splat_Blood);
    EMBER_POOL(Splat_Dust);
    EMBER_POOL(Splat_Ice);
    EMBER_POOL(Lich_Magic);
    EMBER_POOL(Demon_Meteo);
    EMBER_POOL(Demon_IceMeteo);
    EMBER_POOL(Demon_FireBall);
    EMBER_POOL(Demon_Punch);
    EMBER_POOL(Demon_JumpAttack);
    EMBER_POOL(Demon_Summon);
    EMBER_POOL(Brave_Arrow);
    EMBER_POOL(GoblinWizardShot);
    EMBER_POOL(RedBatShot);
    EMBER_POOL(Puple_Fireball);
    EMBER_POOL(RocketMissileFire);
    EMBER_POOL(DevilHorse);
    EMBER_POOL(Bullet_Enemy01);
    EMBER_POOL(Enemy_Rocket);
    EMBER_POOL(Enemy_Bomb);
}

// Works as AddSharedPools does, but here pools is a MagicianObjectPool and registry is the child
// object made for it, so the spells' pools hang one level deeper than the shared ones.
void AddSpellPools(Entity& registry, const Json& table) {
    auto& pools = registry.Add<MagicianObjectPool>();
    EMBER_POOL(FireBall);
    EMBER_POOL(BigFireBall);
    EMBER_POOL(FireBird);
    EMBER_POOL(IceBird);
    EMBER_POOL(Hydra);
    EMBER_POOL(FrostHydra);
    EMBER_POOL(Meteo);
    EMBER_POOL(FrostMeteo);
    EMBER_POOL(Orb_Fire);
    EMBER_POOL(Orb_Ice);
    EMBER_POOL(FrostBall);
    EMBER_POOL(FrostShot);
    EMBER_POOL(PillarFire);
    EMBER_POOL(Hurricane);
}

// The fields here are not named for their rows, so the macro does not fit and each row's name is
// written out.
void AddHitEffectPools(Entity& registry, const Json& table) {
    // AddPool returns a reference, which a vector cannot hold; Ref turns it into a handle that can
    // be stored.
    const auto one = [&](const std::string& name) { return Ref(AddPool(registry, table, name)); };
    // Appends the two-digit suffixes itself: "Hit_Fire" yields the pools Hit_Fire01 and
    // Hit_Fire02, in that order. The table needs both rows for each name passed here.
    const auto variants = [&](const std::string& name) { return std::vector{one(name + "01"), one(name + "02")}; };
    auto& pools = registry.Add<HitEffectPool>();
    pools.NormalEffect = variants("Hit_Normal");
    pools.FireEffect = variants("Hit_Fire");
    pools.ColdEffect = variants("Hit_Cold");
    pools.LightEffect = variants("Hit_Light");
    // From here on each effect has a single pool, and its row carries no number.
    pools.StunEffect = one("Hit_Stun");
    pools.BulletEffect = one("Hit_Bullet");
    pools.ArrowEffect = one("Hit_Arrow");
    pools.ArmorPiercingEffect = one("Hit_ArmorPiercing");
}

#undef EMBER_POOL

}  // namespace

// The table is loaded once and passed by reference to every step. The spell and hit effect
// registries become children of the shared registry's object, while the text pools go under a
// separate canvas.
void AddPools(Entity& sceneRoot) {
    const Json table = LoadAsset("tables/pools.json");
    Entity& registry = sceneRoot.AddChild("ObjectPool");
    AddSharedPools(registry, table);
    AddSpellPools(registry.AddChild("MagicianObjectPool"), table);
    AddHitEffectPools(registry.AddChild("HitEffectPool"), table);

    // These three pools are children of a world canvas instead of the registry, and no registry
    // field is set for them here.
    Entity& canvas = kit::WorldCanvas(sceneRoot.AddChild("Canvas(HealthBar)"));
    AddPool(canvas, table, "ItemNameToolTip");
    // With a scale of 0.1, a rise of twenty units inside the pool covers two units of the canvas.
    // The scale sits on the pool's object, so it applies to the texts beneath it. The tooltip pool
    // above keeps its own scale.
    AddPool(canvas, table, "CombatText").GetEntity().SetLocalScale(Vec3(kTextUnit));
    AddPool(canvas, table, "AnimText").GetEntity().SetLocalScale(Vec3(kTextUnit));
}

}  // namespace ember
