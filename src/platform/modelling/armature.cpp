/*
 * Builds a skeleton from the bones written in a model source, turning an entry whose name ends in
 * a star into a right and a left bone. AddBone adds parents before their children, whatever order
 * they are written in. The lists of bones and joints run in parallel, so one index serves both.
 */
#include "platform/modelling/armature.h"

#include <fmt/core.h>

#include "platform/modelling/model_source.h"
#include "platform/render/mesh_renderer.h"

namespace ember {
namespace {

constexpr int kDeepestChain = 32;

void AddBone(Armature& armature, const Table& bones, const Entry& entry, int depth) {
    // The bone may already be here, added on behalf of a child written earlier.
    if (armature.skeleton.Find(OnSide(entry.name, false)) >= 0) return;
    // Ends the recursion when parents form a ring.
    if (depth > kDeepestChain) entry["parent"].Fail("a bone cannot be its own ancestor");
    entry.AllowKeys({"parent", "at", "arm", "knee"});
    const std::string parentName = entry.Get("parent", "root");
    if (const Entry* parent = bones.Find(parentName)) AddBone(armature, bones, *parent, depth + 1);

    std::vector<Bone>& added = armature.skeleton.bones;
    for (const bool left : {false, true}) {
        if (left && !IsSided(entry.name)) break;
        // The left bone mirrors the right one across x: an offset of (0.2, 1, 0) becomes (-0.2, 1,
        // 0).
        const Vec3 side(left ? -1 : 1, 1, 1);
        const int parent = armature.Require(OnSide(parentName, left), entry["parent"]);
        const Vec3 offset = entry.Get("at", kZero) * side;

        Armature::Joint joint{.knee = entry.Get("knee", kZero) * side, .left = left};
        // The right bone is added first and the left one straight after it. If they land at 5 and
        // 6, the twins are 6 and 5.
        if (IsSided(entry.name)) joint.twin = static_cast<int>(added.size()) + (left ? -1 : 1);
        if (entry.Get("arm", false)) joint.role = Armature::Role::Hand;
        if (joint.knee != kZero) joint.role = Armature::Role::Foot;
        // Index 0 is the root, so both the parent and its parent must be bones other than the
        // root.
        if (joint.role != Armature::Role::Plain && added[parent].parent <= 0) {
            entry.Newest().Fail("the end of a limb needs two bones above it");
        }
        armature.joints.push_back(joint);
        added.push_back({OnSide(entry.name, left), parent, offset, added[parent].pivot + offset});
    }
}

}  // namespace

std::string OnSide(std::string_view boneName, bool left) {
    std::string name(boneName);
    if (IsSided(name)) name.back() = left ? 'L' : 'R';
    return name;
}

Armature::Armature(const ModelSource& source) : skeleton{{Bone{"root"}}}, joints(1) {
    for (const Entry& entry : source.bones.entries) AddBone(*this, source.bones, entry, 0);
    if (std::ssize(joints) > SkinnedRenderer::kMaxBones) {
        source.settings["bones"].Fail(fmt::format("more than {} bones", SkinnedRenderer::kMaxBones));
    }
    // Without a bone named "hips" the unit stays 1.
    if (const int hips = skeleton.Find("hips"); hips >= 0) unit = skeleton.bones[hips].pivot.y;
}

int Armature::Require(std::string_view name, const Json& where) const {
    const int bone = skeleton.Find(name);
    if (bone < 0) where.Fail(fmt::format("no bone named \"{}\"", name));
    return bone;
}

Skeleton Armature::Scaled(float scale) const {
    Skeleton scaled = skeleton;
    // Pivots are sums of offsets, so both must be scaled alike.
    for (Bone& bone : scaled.bones) {
        bone.offset *= scale;
        bone.pivot *= scale;
    }
    return scaled;
}

}  // namespace ember
