#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/animation/skeleton.h"

namespace ember {

class Json;
struct Armature;
struct Table;

// The numbers that an author writes for one bone. They are blended as written, so that a hand travels in an arc and a
// body can spin past a full turn. `kLift` is no author's: it moves a hand's or a foot's goal in root's space, before
// the model's scale, where the floor stops the end (see floor_contact.h).
struct Channels {
    enum Slot { kMain = 0, kAim = 3, kAimWeight = 6, kMove = 7, kScale = 10, kHold = 11, kLift = 14, kCount = 17 };

    Vec3 Three(int slot) const { return {values[slot], values[slot + 1], values[slot + 2]}; }

    std::array<float, kCount> values{};
};

using AuthoredPose = std::vector<Channels>;  // one per bone

// Where a channel's name, such as "hand*" or "hips.move", points.
struct ChannelAddress {
    ChannelAddress(const Armature& armature, std::string_view name, const Json& values);

    std::vector<int> bones;
    int slot = Channels::kMain;
    int width = 3;
};

AuthoredPose RestPose(const Armature& armature);
// Lays a table of channels, a named pose or a list of those over `pose`. Throws DataError.
void LayPose(AuthoredPose& pose, const Json& layer, const Armature& armature, const Table& namedPoses);
// Turns authored numbers into bone poses, bending arms and legs to reach their goals.
std::vector<BonePose> SolvePose(const AuthoredPose& pose, const Armature& armature);

}  // namespace ember
