#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class DungeonModel;
struct Marker;

// Lays a waypoint on every cell of a floor but the hero's, and links those that can be walked between.
class WaypointGenerator : public Component {
public:
    void BuildWaypoints(const DungeonModel& model, const std::vector<Marker>& markers, Vec3 heroPos, Vec3 DKPos,
                        Vec3 vWorldSclae);
    void DestroyAllWaypoints();

    Template waypointTemplate;
    Ref<Entity> waypointParent;
    Vec3 waypointOffset{0};

    Vec3 vScale{1};
    Vec3 heroPosition{0};
    Vec3 dkPosition{0};
};

}  // namespace ember
