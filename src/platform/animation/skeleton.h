#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// A bone's departure from rest, in its parent's frame. The default is the rest pose.
struct BonePose {
    Quat turn{1, 0, 0, 0};
    Vec3 move{0};
    float scale = 1;
};

BonePose Blend(const BonePose& from, const BonePose& to, float fraction);

// At rest every bone has the model's own axes, so a bone is no more than a pivot.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 offset{0};  // from the parent's pivot
    Vec3 pivot{0};   // in the model's space
};

// Where a posed bone stands in the model's space.
struct BoneFrame {
    Quat turn{1, 0, 0, 0};
    Vec3 position{0};
    float scale = 1;

    BoneFrame Child(const Bone& bone, const BonePose& pose) const;
};

struct Skeleton {
    std::vector<Bone> bones;  // parents before their children

    // -1 when there is no such bone.
    int Find(std::string_view name) const;
};

}  // namespace ember
