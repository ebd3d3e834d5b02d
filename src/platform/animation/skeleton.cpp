/*
 * Blends bone poses and chains each from its parent's frame into the model's space.
 */
#include "platform/animation/skeleton.h"

namespace ember {

BonePose Blend(const BonePose& from, const BonePose& to, float fraction) {
    // A quaternion and its negative are the same turn, so flipping the sign avoids the long way
    // round.
    const float shortWay = glm::dot(from.turn, to.turn) < 0 ? -fraction : fraction;
    return {glm::normalize(from.turn * (1 - fraction) + to.turn * shortWay), glm::mix(from.move, to.move, fraction),
            glm::mix(from.scale, to.scale, fraction)};
}

BoneFrame BoneFrame::Child(const Bone& bone, const BonePose& pose) const {
    // The parent's scale moves the pivot, the bone's own does not: offset 2 under scale 0.5 lands
    // 1 away.
    return {turn * pose.turn, position + turn * ((bone.offset + pose.move) * scale), scale * pose.scale};
}

int Skeleton::Find(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ember
