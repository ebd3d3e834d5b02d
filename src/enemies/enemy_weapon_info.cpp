/*
 * Ties hit records to the enemy that strikes with them, and rolls the strength of a blow.
 */
#include "enemies/enemy_weapon_info.h"

#include "enemies/enemy_base.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"

namespace ember {

void EnemyWeaponInfo::Bind(const Ref<Entity>& carrier, EnemyBase& owner) {
    if (!carrier) return;
    for (const auto& record : carrier->GetAllInChildren<EnemyWeaponInfo>(true)) record->enemy = owner;
}

float EnemyWeaponInfo::RollBlow() const {
    const float blow = enemy->stat.nAttackPower.ToFloat() * fDamageRatio;
    // An attack of 280 at ratio 1 gives 252 to 308.
    return blow + blow * Random::Range(-0.1f, 0.1f);
}

}  // namespace ember
