/*
 * Holds a list of enemies and activates them when something enters the trigger, then switches its
 * own entity off, while each enemy added enables the collider that sets this off.
 */
#include "game/waypoint.h"

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void Waypoint::OnCreate() {
    coll = Sibling<Collider>();
}

void Waypoint::OnTriggerEnter(Collider&) {
    ShowEnemy();
    GetEntity().SetActive(false);
}

void Waypoint::AddEnemy(Entity& enemy) {
    if (coll) coll->SetEnabled(true);
    EnemyList.emplace_back(enemy);
}

void Waypoint::ShowEnemy() {
    // By index: a champion that wakes may add its juniors.
    for (size_t i = 0; i < EnemyList.size(); ++i) {
        if (EnemyList[i]) EnemyList[i]->SetActive(true);
    }
}

std::string Waypoint::ToString() const {
    // The position is read only while the component is alive; otherwise the type name stands in.
    if (!IsAlive()) return TypeName(*this);
    const Vec3 place = Position();
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

}  // namespace ember
