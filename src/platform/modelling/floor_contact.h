#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/modelling/posing.h"

namespace ember {

class Clip;
class Mesh;
struct Armature;

// Raises every frame of the clip in which the posed mesh would reach below the floor (y = 0) until its lowest point
// lies on it, and leaves the others as they are: a body that falls comes to rest on the floor, not in it. The clip's
// bones are the skeleton's, in its order.
void KeepAboveFloor(Clip& clip, const Mesh& mesh, const Skeleton& skeleton);

// Solves the poses of a body that stands, with its hands and feet kept out of the floor (y = 0): where the part of the
// mesh that an end carries (a foot, a fist and what it holds) would reach below the floor, that end is raised until
// the part lies on it, and its limb bends to get there. So the planted foot that a lunge tips over stays on the
// floor, and a blade driven down in a chop stops at it; the rest of the body keeps its pose.
class EndsAboveFloor {
public:
    EndsAboveFloor(const Mesh& mesh, const Armature& armature, float scale);

    // As SolvePose: bone poses before the model's scale.
    std::vector<BonePose> Solve(AuthoredPose pose) const;

private:
    struct End {
        int bone;
        std::vector<std::uint32_t> vertices;
    };

    const Mesh& mesh;
    const Armature& armature;
    Skeleton skeleton;  // scaled
    float scale;
    std::vector<End> ends;
};

}  // namespace ember
