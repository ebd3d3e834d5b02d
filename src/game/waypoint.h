#pragma once

#include <string>
#include <vector>

#include "platform/dungeon/grid_model.h"
#include "platform/scene/component.h"

namespace ember {

// Stands on one cell of a floor and keeps the enemies placed there asleep until the hero comes near.
class Waypoint : public Component {
public:
    static constexpr const char* kTemplatePath = "Dungeons/Waypoint";

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void AddEnemy(Entity& enemy);
    void ShowEnemy();
    int GetEnemyCount() const { return static_cast<int>(EnemyList.size()); }
    const std::vector<Ref<Waypoint>>& AdjacentWaypoints() const { return adjacentWaypoints; }
    std::string ToString() const;

    int id = 0;
    CellKind type = CellKind::Unclassified;
    bool bUseless = false;
    bool bMergedCorridor = false;
    bool bStartPoint = false;
    bool bEndPoint = false;
    std::vector<Ref<Waypoint>> adjacentWaypoints;  // those with a direct way to this one
    std::vector<Ref<Entity>> EnemyList;

private:
    Ref<Collider> coll;
};

}  // namespace ember
