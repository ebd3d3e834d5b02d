/*
 * Supplies a rule that accepts markers by the direction of their X axis, and a default transform
 * rule that changes nothing.
 */
#include "platform/dungeon/rules.h"

#include <algorithm>

#include "platform/dungeon/marker.h"

namespace ember {

bool FacingRule::CanSelect(const Marker& socket, const ThemeEntry&, const Mat4&, const DungeonModel*,
                           RandomStream&) const {
    return Faces(socket, validDirections);
}

bool FacingRule::Faces(const Marker& socket, const Directions& directions) {
    constexpr float kCos45 = 0.707f;
    // Normalized so that a scaled marker compares by direction alone. The limit lies just under
    // the true cosine, so an exact diagonal passes.
    const Vec3 xAxis = glm::normalize(Vec3(socket.transform[0]));
    return std::ranges::any_of(directions, [&](Vec3 direction) { return glm::dot(xAxis, direction) > kCos45; });
}

void TransformRule::GetTransform(const Marker&, const DungeonModel*, const Mat4&, RandomStream&, Vec3& outPosition,
                                 Quat& outRotation, Vec3& outScale) const {
    outPosition = Vec3(0);
    outRotation = Quat(1, 0, 0, 0);
    outScale = Vec3(1);
}

}  // namespace ember
