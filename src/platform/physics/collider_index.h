#pragma once

#include <array>
#include <vector>

#include "platform/physics/collider_state.h"
#include "platform/physics/physics.h"

namespace ember {

// Finds colliders by place. Each layer has one tree of solids and one of triggers, so that a search
// never looks at the thousands of walls and floors that it could not meet anyway.
class ColliderIndex {
public:
    void Update(ColliderState& state);
    void Remove(ColliderState& state);

    // Appends those whose bounds may meet the volume.
    void Gather(const btDbvtVolume& volume, LayerMask layers, bool solidsToo, std::vector<ColliderState*>& found) const;
    std::optional<RayHit> Raycast(Vec3 from, Vec3 to, LayerMask layers) const;
    std::optional<RayHit> SphereCast(Vec3 from, Vec3 to, float radius, LayerMask layers) const;

private:
    btDbvt& TreeOf(const ColliderState& state) { return (state.trigger ? triggers : solids)[state.layer]; }

    std::array<btDbvt, 32> solids, triggers;
};

}  // namespace ember
