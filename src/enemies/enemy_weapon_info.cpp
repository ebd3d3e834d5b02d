#include "enemies/enemy_weapon_info.h"

#include "enemies/enemy_base.h"
#include "platform/scene/entity.h"

namespace ember {

void EnemyWeaponInfo::Bind(const Ref<Entity>& carrier, EnemyBase& owner) {
    if (!carrier) return;
    for (const auto& record : carrier->GetAllInChildren<EnemyWeaponInfo>(true)) record->enemy = owner;
}

}  // namespace ember
