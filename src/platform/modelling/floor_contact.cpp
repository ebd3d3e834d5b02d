#include "platform/modelling/floor_contact.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/render/mesh.h"

namespace ember {
namespace {

float LowestPoint(const Mesh& mesh, const std::vector<Mat4>& skin) {
    float lowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const BoneWeight& weight = mesh.weights[i];
        const Vec4 rest(mesh.positions[i], 1);
        const float y =
            weight.weight * (skin[weight.bones[0]] * rest).y + (1 - weight.weight) * (skin[weight.bones[1]] * rest).y;
        lowest = std::min(lowest, y);
    }
    return lowest;
}

}  // namespace

void KeepAboveFloor(Clip& clip, const Mesh& mesh, const Skeleton& skeleton) {
    const size_t bones = skeleton.bones.size();
    if (mesh.positions.empty() || bones == 0 || clip.bones.size() != bones) return;
    std::vector<BoneFrame> frames(bones);
    std::vector<Mat4> skin(bones);
    for (size_t row = 0; row + bones <= clip.frames.size(); row += bones) {
        for (size_t i = 0; i < bones; ++i) {
            const Bone& bone = skeleton.bones[i];
            frames[i] = (bone.parent < 0 ? BoneFrame{} : frames[bone.parent]).Child(bone, clip.frames[row + i]);
            skin[i] = ComposeMatrix(frames[i].position - frames[i].turn * (bone.pivot * frames[i].scale),
                                    frames[i].turn, Vec3(frames[i].scale));
        }
        // The root hangs from nothing, so a move of it is a move of the whole body in the model's own space.
        if (const float lowest = LowestPoint(mesh, skin); lowest < 0) clip.frames[row].move.y -= lowest;
    }
}

}  // namespace ember
