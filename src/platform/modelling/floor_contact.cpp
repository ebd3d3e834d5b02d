#include "platform/modelling/floor_contact.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/animation/clip.h"
#include "platform/modelling/armature.h"
#include "platform/render/mesh.h"

namespace ember {
namespace {

// An end that dips less than this is left where it is, so that a foot at rest on the floor never moves.
constexpr float kSlack = 0.001f;
// Each round raises an end by what it still lacks; a hand that follows its arm turns as it rises, so it may need more.
constexpr int kRounds = 4;

void Skin(const Skeleton& skeleton, std::span<const BonePose> poses, float moveScale, std::vector<Mat4>& skin) {
    std::vector<BoneFrame> frames(skeleton.bones.size());
    skin.resize(skeleton.bones.size());
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
        const Bone& bone = skeleton.bones[i];
        BonePose pose = poses[i];
        pose.move *= moveScale;
        frames[i] = (bone.parent < 0 ? BoneFrame{} : frames[bone.parent]).Child(bone, pose);
        skin[i] = ComposeMatrix(frames[i].position - frames[i].turn * (bone.pivot * frames[i].scale), frames[i].turn,
                                Vec3(frames[i].scale));
    }
}

float HeightOf(const Mesh& mesh, const std::vector<Mat4>& skin, size_t vertex) {
    const BoneWeight& weight = mesh.weights[vertex];
    const Vec4 rest(mesh.positions[vertex], 1);
    return weight.weight * (skin[weight.bones[0]] * rest).y + (1 - weight.weight) * (skin[weight.bones[1]] * rest).y;
}

float LowestPoint(const Mesh& mesh, const std::vector<Mat4>& skin) {
    float lowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mesh.positions.size(); ++i) lowest = std::min(lowest, HeightOf(mesh, skin, i));
    return lowest;
}

}  // namespace

void KeepAboveFloor(Clip& clip, const Mesh& mesh, const Skeleton& skeleton) {
    const size_t bones = skeleton.bones.size();
    if (mesh.positions.empty() || bones == 0 || clip.bones.size() != bones) return;
    std::vector<Mat4> skin;
    for (size_t row = 0; row + bones <= clip.frames.size(); row += bones) {
        Skin(skeleton, std::span(clip.frames).subspan(row, bones), 1, skin);
        // The root hangs from nothing, so a move of it is a move of the whole body in the model's own space.
        if (const float lowest = LowestPoint(mesh, skin); lowest < 0) clip.frames[row].move.y -= lowest;
    }
}

EndsAboveFloor::EndsAboveFloor(const Mesh& mesh, const Armature& armature, float scale)
    : mesh(mesh), armature(armature), skeleton(armature.Scaled(scale)), scale(scale) {
    // The end that carries each bone: itself, or the nearest above it. Parents come before their children.
    std::vector<int> carrier(skeleton.bones.size(), -1);
    std::vector<int> endOf(skeleton.bones.size(), -1);
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
        if (armature.joints[i].role != Armature::Role::Plain) {
            carrier[i] = static_cast<int>(i);
            endOf[i] = static_cast<int>(ends.size());
            ends.push_back({static_cast<int>(i), {}});
        } else if (const int parent = skeleton.bones[i].parent; parent >= 0) {
            carrier[i] = carrier[parent];
        }
    }
    for (size_t i = 0; i < mesh.weights.size(); ++i) {
        const BoneWeight& weight = mesh.weights[i];
        const int carried = carrier[weight.bones[weight.weight >= 0.5f ? 0 : 1]];
        if (carried >= 0) ends[endOf[carried]].vertices.push_back(static_cast<std::uint32_t>(i));
    }
    std::erase_if(ends, [](const End& end) { return end.vertices.empty(); });
}

std::vector<BonePose> EndsAboveFloor::Solve(AuthoredPose pose) const {
    std::vector<BonePose> solved = SolvePose(pose, armature);
    std::vector<Mat4> skin;
    for (int round = 0; round < kRounds && !ends.empty(); ++round) {
        Skin(skeleton, solved, scale, skin);
        // Goals are written in root's space, before the model's scale.
        const BoneFrame root = BoneFrame{}.Child(skeleton.bones[0], solved[0]);
        const Quat intoRoot = glm::inverse(root.turn);
        bool raised = false;
        for (const End& end : ends) {
            float lowest = std::numeric_limits<float>::max();
            for (const std::uint32_t vertex : end.vertices) lowest = std::min(lowest, HeightOf(mesh, skin, vertex));
            if (lowest >= -kSlack) continue;
            const Vec3 lift = intoRoot * Vec3(0, -lowest, 0) / (scale * root.scale);
            for (int i = 0; i < 3; ++i) pose[end.bone].values[Channels::kLift + i] += lift[i];
            raised = true;
        }
        if (!raised) break;
        solved = SolvePose(pose, armature);
    }
    return solved;
}

}  // namespace ember
