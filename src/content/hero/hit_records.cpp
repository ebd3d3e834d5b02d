// A row of assets/tables/hit_records.json; every key may be left out.
//
//   "side"      Hero, Friend (a mercenary) or Summon
//   "ratio"     factor on the weapon's damage; 0 for a collider that only carries a debuff
//   "skill"     makes it a skill hit: Normal for a skill that no unique option names, else WhirlWind, EarthQuake,
//   Nansa,
//               FlyingAttak, Granade, FireBird, Hydra or Meteo
//   "effect"    on the struck enemy: None, Normal, Cold, Bullet, Arrow or ArmorPiercing
//   "sound"     None, Sword, Axe, Pistol, Fire, Arrow, Cold or Lightning
//   "debuff"    None, Slow, Stun, KnockbackNear (stronger near the hero), KnockbackFar, Knockback, Magnet or
//               SlowAndKnockback, with "stunTime" and "slowTime" in seconds and "force"
//   "through"   an arrow flies on through its enemies
#include "content/hero/hit_records.h"

#include "hero/hero_weapon_info.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct HitRecordTable {
    Json rows = LoadAsset("tables/hit_records.json");
};

// `names` follow the enumeration's order, and the first is the default.
template <class Enum>
Enum Choice(const Json& value, std::initializer_list<std::string_view> names) {
    return static_cast<Enum>(value.Exists() ? value.AsChoice(names) : 0);
}

}  // namespace

HeroWeaponInfo& AddHitRecord(Entity& entity, std::string_view name) {
    const Json row = Global<HitRecordTable>().rows[name];
    if (!row.Exists()) row.Fail("no such hit record");
    row.AllowKeys({"side", "ratio", "skill", "effect", "sound", "debuff", "stunTime", "slowTime", "force", "through"});

    auto& record = entity.SetLayer("Coll_PlayerWeapon").Add<HeroWeaponInfo>();
    const int side = Choice<int>(row["side"], {"Hero", "Friend", "Summon"});
    record.bFriendWeapon = side == 1;
    record.bSummonWeapon = side == 2;
    record.fWeaponDmgRatio = row.Get("ratio", record.fWeaponDmgRatio);
    record.bSkillDamage = row.Has("skill");
    record.skillType = Choice<SkillType>(row["skill"], {"Normal", "WhirlWind", "EarthQuake", "Nansa", "FlyingAttak",
                                                        "Granade", "FireBird", "Hydra", "Meteo"});
    record.hitEffectType = Choice<HitEffectType>(
        row["effect"], {"None", "Normal", "Fire", "Cold", "Light", "Stun", "Bullet", "Arrow", "ArmorPiercing"});
    record.hitSoundType =
        Choice<HitSoundType>(row["sound"], {"None", "Sword", "Axe", "Pistol", "Fire", "Arrow", "Cold", "Lightning"});
    record.debuffType = Choice<DeBuffType>(row["debuff"], {"None", "Slow", "Stun", "KnockbackNear", "KnockbackFar",
                                                           "Knockback", "Magnet", "SlowAndKnockback"});
    record.fStunTime = row.Get("stunTime", record.fStunTime);
    record.fSlowTime = row.Get("slowTime", record.fSlowTime);
    record.fNuckBackForce = row.Get("force", record.fNuckBackForce);
    record.bThrough = row.Get("through", record.bThrough);
    return record;
}

}  // namespace ember
