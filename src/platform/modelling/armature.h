#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/skeleton.h"

namespace ember {

class Json;
struct ModelSource;

// A skeleton as its author sees it: with sides and limbs, and before the model's scale.
struct Armature {
    enum class Role { Plain, Hand, Foot };
    struct Joint {
        Role role = Role::Plain;
        Vec3 knee{0};
        int twin = -1;  // the same bone on the other side
        bool left = false;
    };

    explicit Armature(const ModelSource& source);

    // Fails at `where` when there is no such bone.
    int Require(std::string_view name, const Json& where) const;
    Skeleton Scaled(float scale) const;

    Skeleton skeleton;  // bone 0 is "root"
    std::vector<Joint> joints;
    float unit = 1;  // the height of the hips
};

inline bool IsSided(std::string_view boneName) {
    return boneName.ends_with('*');
}

// "arm*" becomes "armL" or "armR"; other names stay.
std::string OnSide(std::string_view boneName, bool left);

}  // namespace ember
