// Setting down the Gunner's turrets and the Magician's hydras: one at a time, or all at once with a set bonus.
#include "combat/fire_hydra.h"
#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "combat/turret_disable.h"
#include "hero/hero_main.h"
#include "hero/skill_rules.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"

namespace ember {
namespace {

constexpr float kSecondsBetween = 0.25f;

int TurretLimit() {
    return SubSkill(skillType_Sentry, 0).nCurStat + 1;
}

int HydraLimit() {
    return SubSkill(skillType_Hydra, 0).nCurStat + (HasUnique(eItemUniquePropertyType_AddHydra) ? 2 : 1);
}

void MakeRoom(std::vector<Ref<Entity>>& standing, int limit) {
    if (std::ssize(standing) < limit) return;
    const Ref<Entity> oldest = standing.front();
    standing.erase(standing.begin());
    oldest->SetActive(false);
}

void RetireAll(std::vector<Ref<Entity>>& standing) {
    for (const Ref<Entity>& entity : std::exchange(standing, {})) entity->SetActive(false);
}

// Those beyond the listed angles stand straight ahead.
Vec3 Spread(const Entity& hero, std::initializer_list<float> degrees, int index) {
    return AngleAxis(index < std::ssize(degrees) ? degrees.begin()[index] : 0, kUp) * hero.Forward();
}

}  // namespace

// That far from the hero, or one step short of a wall, on the floor there: down or up the stairs it is not at the
// hero's own height.
Vec3 Hero_Main::StandingSpot(Vec3 direction, float distance) const {
    constexpr float kSought = 1.5f;  // up and down, more than a flight of stairs climbs
    const Vec3 lift = kUp * 0.3f;
    const auto wall = Physics::Raycast(Position() + lift, direction, 4, MaskOf({"Wall"}));
    const Vec3 spot = wall ? wall->point - direction - lift : Position() + direction * distance;
    const auto floor = Physics::Raycast(spot + kUp * kSought, -kUp, 2 * kSought, MaskOf({"Ground", "Stair"}));
    return floor ? floor->point : spot;
}

void Hero_Main::Turret() {
    if (WearsSet(eItemSetType_SET02, 3)) return SpecialTurret();
    MakeRoom(TurretList, TurretLimit());
    PlaceTurret(GetEntity().Forward());
}

void Hero_Main::SpecialTurret() {
    RetireAll(TurretList);
    Start(_GenTurret());
}

Routine Hero_Main::_GenTurret() {
    for (int i = 0, count = TurretLimit(); i < count; ++i) {
        PlaceTurret(Spread(GetEntity(), {0, 45, -45}, i));
        co_await Seconds(kSecondsBetween);
    }
}

void Hero_Main::PlaceTurret(Vec3 direction) {
    const Ref<Entity> turret = ObjectPool::Instance()->Turret->Take(StandingSpot(direction, 3));
    if (!turret) return;
    turret->Get<TurretDisable>()->SetHero(*this);
    TurretList.push_back(turret);
}

void Hero_Main::Hydra() {
    if (WearsSet(eItemSetType_SET03, 3)) return SpecialHydra();
    MakeRoom(HydraList, HydraLimit());
    PlaceHydra(GetEntity().Forward(), 4);
}

void Hero_Main::SpecialHydra() {
    RetireAll(HydraList);
    Start(_GenHydra());
}

Routine Hero_Main::_GenHydra() {
    for (int i = 0, count = HydraLimit(); i < count; ++i) {
        PlaceHydra(Spread(GetEntity(), {20, -20, 60, -60}, i), 3);
        co_await Seconds(kSecondsBetween);
    }
}

void Hero_Main::PlaceHydra(Vec3 direction, float distance) {
    Pool& pool = *(Wields(eWeaponType_Wand) ? heroObjectPool->Hydra : heroObjectPool->FrostHydra);
    const Ref<Entity> hydra = pool.Take(StandingSpot(direction, distance), GetEntity().Rotation());
    if (!hydra) return;
    hydra->Get<FireHydra>()->SetHero(*this);
    HydraList.push_back(hydra);
}

}  // namespace ember
