#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/scene/component.h"

namespace ember {

class Clip;

// The skeleton of one model in the scene. An animator tells it what to show; the bones are worked out only when the
// model is drawn or something rides on them.
class Rig : public Component {
public:
    explicit Rig(std::shared_ptr<const Skeleton> skeleton);

    // Keeps `rider`, a child of this entity, at a fixed place in the bone's frame.
    void Carry(Entity& rider, int bone, Vec3 offset, Quat turn);

    // Remembers the present pose, for Show to fade from.
    void BeginFade();
    // `weight` is the clip's share against the remembered pose. Bones are matched to the clip's by name.
    void Show(const std::shared_ptr<Clip>& newClip, float newTime, float newWeight);

    const Skeleton& GetSkeleton() const { return *skeleton; }
    // One per bone of the skeleton.
    const std::vector<BoneFrame>& Frames();
    // Counts the poses that Frames has worked out, each after a change of clip, time or weight.
    std::uint32_t PosesWorkedOut() const { return posesWorkedOut; }
    // Leaves the matrices as they are when it wrote them last and the pose has not changed since, as for a corpse.
    void WriteSkinMatrices(std::vector<Mat4>& matrices);

private:
    struct Rider {
        Ref<Entity> entity;
        int bone;
        Vec3 offset;
        Quat turn;
    };

    void PlaceRiders();

    std::shared_ptr<const Skeleton> skeleton;
    std::vector<Rider> riders;

    std::shared_ptr<Clip> clip;
    std::vector<int> trackOfBone;
    float time = 0;
    float weight = 1;

    bool stale = true;
    std::uint32_t posesWorkedOut = 0;
    // What WriteSkinMatrices last wrote to, and the pose it wrote.
    const std::vector<Mat4>* written = nullptr;
    std::uint32_t writtenPose = 0;
    std::vector<BonePose> sampled;
    std::vector<BonePose> fadeFrom;
    std::vector<BonePose> pose;
    std::vector<BoneFrame> frames;
};

}  // namespace ember
