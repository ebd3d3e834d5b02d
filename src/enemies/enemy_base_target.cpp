#include <algorithm>

#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// No wall fits between two bodies that close.
constexpr float kNeedsNoSightBelow = 10;
// A bolt is a ball, not a line: one fired past a wall's end with a hand's breadth to spare bursts on the stones, and
// the monster would stand there shooting into them while the hero, unhurt behind, cannot strike back. The line to the
// target is rolled as a ball as wide as the hero's own blows and bolts, so that a monster shoots only where the hero
// could answer, and ends that far short of the target's middle.
constexpr float kSightRadius = 0.4f;

}  // namespace

bool EnemyBase::CanAttak() const {
    if (!Target) return false;
    if (fAttackRange < kNeedsNoSightBelow) return true;
    const Vec3 toTarget = Target->Position() - Position();
    return !FindWall(Position() + kUp, Normalized(toTarget), Length(toTarget) - kSightRadius, kSightRadius);
}

void EnemyBase::LookAtTarget() {
    if (Target) GetEntity().LookAt(Position() + Flat(Target->Position() - Position()));
}

Vec3 EnemyBase::TargetPosition() {
    if (!Target) SetTargetByAggro();
    return Target->Position();
}

float EnemyBase::SqrDistanceToTarget() {
    return SqrDistance(Position(), TargetPosition());
}

void EnemyBase::SetTargetByAggro() {
    Entity& hero = Hero::Instance()->GetEntity();
    if (aggroTable.empty()) aggroTable.push_back({.Attacker = hero});

    const AggroTable* best = &aggroTable.front();
    for (const AggroTable& row : aggroTable) {
        if (row.Attacker && row.fAggro > best->fAggro) best = &row;
    }
    Target = best->bDie || !best->Attacker ? aggroTable.front().Attacker : best->Attacker;
    if (!Target) Target = hero;
}

void EnemyBase::ApplyAggro(const HeroWeaponInfo& hit) {
    if (!hit.Attacker) return Log::Warning("###### error : {}", hit.GetEntity().Name());
    const auto row = std::ranges::find(aggroTable, hit.Attacker, &AggroTable::Attacker);
    if (row != aggroTable.end())
        row->fAggro += hit.nDamage.ToFloat();
    else
        aggroTable.push_back({.Attacker = hit.Attacker, .fAggro = hit.nDamage.ToFloat()});
}

void EnemyBase::AttackerDie(Entity& attacker) {
    const auto row = std::ranges::find(aggroTable, Ref(attacker), &AggroTable::Attacker);
    if (row != aggroTable.end()) {
        row->fAggro = -1;
        row->bDie = true;
    }
    SetTargetByAggro();
}

// Only the monster whose blow felled an ally is told so by the ally. Any other that it had hurt most would go on
// seeking the body: once asleep it wakes only when that body comes near, which it never does, and it stands frozen,
// collider off, beside a hero who cannot strike it.
void EnemyBase::ForgetAttacker(const Entity& attacker) {
    std::erase_if(aggroTable, [&](const AggroTable& row) { return row.Attacker.Get() == &attacker; });
    if (Target.Get() != &attacker) return;
    Target = nullptr;
    SetTargetByAggro();
}

void EnemyBase::ForgetEverywhere(const Entity& attacker, const EnemyBase* felledBy) {
    const Ref<Entity> enemies = LevelNode("Enemies");
    if (!enemies) return;
    for (const Ref<Entity>& child : enemies->Children()) {
        const Ref<EnemyBase> enemy = child->Get<EnemyBase>();
        if (enemy && enemy.Get() != felledBy) enemy->ForgetAttacker(attacker);
    }
}

void EnemyBase::JoinCombat() {
    if (bCombating) return;
    bCombating = true;
    Hero::Instance()->CombatEnemies.emplace_back(this);
}

void EnemyBase::LeaveCombat() {
    if (!bCombating) return;
    bCombating = false;
    if (const Ref<Hero> hero = Hero::Instance())
        std::erase_if(hero->CombatEnemies,
                      [this](const Ref<EnemyBase>& other) { return !other || other.Get() == this; });
}

}  // namespace ember
