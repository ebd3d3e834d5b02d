/*
 * Turns a clip, a time and a fade weight into bone frames. Show() records what is wanted and marks
 * it stale; Frames() does the work when first asked, and the riders and skin matrices read its
 * result. BeginFade() keeps the current pose, from which a weight below 1 blends.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/animation/clip.h"
#include "platform/scene/entity.h"

namespace ember {

// The later members take their size from `trackOfBone`, so it must be declared before them.
Rig::Rig(std::shared_ptr<const Skeleton> skeleton)
    : skeleton(std::move(skeleton)),
      trackOfBone(this->skeleton->bones.size(), -1),
      fadeFrom(trackOfBone.size()),
      pose(trackOfBone.size()),
      frames(trackOfBone.size()) {}

void Rig::Carry(Entity& rider, int bone, Vec3 offset, Quat turn) {
    riders.push_back({&rider, bone, offset, turn});
    // Placed at once, because Show() returns early while the pose stays the same.
    PlaceRiders();
}

void Rig::BeginFade() {
    // Brings `pose` up to date first, or the fade would start from an older one.
    Frames();
    fadeFrom = pose;
}

void Rig::Show(const std::shared_ptr<Clip>& newClip, float newTime, float newWeight) {
    // A clip that does not loop holds its last pose, so its time running on past the end changes nothing to work out
    // again, as with every corpse that lies about.
    if (newClip && !newClip->loops) newTime = std::min(newTime, newClip->length);
    if (newClip == clip && newTime == time && newWeight == weight) return;
    if (newClip != clip) {
        // A model's first clip has nothing to fade from but the rest pose, which nobody should see.
        const bool isFirst = !clip;
        clip = newClip;
        // Tracks are matched to bones by name, so clip and skeleton may order them differently. A
        // bone without a track gets the default pose.
        for (size_t i = 0; i < trackOfBone.size(); ++i) {
            const auto track = std::ranges::find(clip->bones, skeleton->bones[i].name);
            trackOfBone[i] = track == clip->bones.end() ? -1 : static_cast<int>(track - clip->bones.begin());
        }
        if (isFirst) {
            stale = true;
            BeginFade();
        }
    }
    time = newTime;
    weight = newWeight;
    stale = true;
    PlaceRiders();
}

const std::vector<BoneFrame>& Rig::Frames() {
    if (!std::exchange(stale, false)) return frames;
    ++posesWorkedOut;
    if (clip) clip->Sample(time, sampled);
    for (size_t i = 0; i < frames.size(); ++i) {
        pose[i] = trackOfBone[i] < 0 ? BonePose{} : sampled[trackOfBone[i]];
        if (weight < 1) pose[i] = Blend(fadeFrom[i], pose[i], weight);
        const Bone& bone = skeleton->bones[i];
        // Reads the parent's frame from this same pass, so a parent must come before its children
        // in the skeleton.
        frames[i] = (bone.parent < 0 ? BoneFrame{} : frames[bone.parent]).Child(bone, pose[i]);
    }
    return frames;
}

void Rig::WriteSkinMatrices(std::vector<Mat4>& matrices) {
    const std::size_t bones = Frames().size();
    // Skips the work when the same vector already holds this pose. Only its address and size are
    // compared, so its contents must not be altered between calls.
    if (written == &matrices && writtenPose == posesWorkedOut && matrices.size() == bones) return;
    written = &matrices;
    writtenPose = posesWorkedOut;
    matrices.resize(bones);
    for (size_t i = 0; i < frames.size(); ++i) {
        const BoneFrame& frame = frames[i];
        // Shifted back by the turned and scaled pivot, so that a vertex at the pivot lands on the
        // frame's position.
        const Vec3 origin = frame.position - frame.turn * (skeleton->bones[i].pivot * frame.scale);
        matrices[i] = ComposeMatrix(origin, frame.turn, Vec3(frame.scale));
    }
}

void Rig::PlaceRiders() {
    for (const Rider& rider : riders) {
        // A destroyed rider stays in the list and is passed over.
        if (!rider.entity) continue;
        const BoneFrame& frame = Frames()[rider.bone];
        // The bone's scale stretches the offset only; the rider keeps its own.
        rider.entity->SetLocalPose(frame.position + frame.turn * (rider.offset * frame.scale), frame.turn * rider.turn,
                                   rider.entity->LocalScale());
    }
}

}  // namespace ember
