/*
 * Number conversions, easing, rotations and boxes on top of glm. Angles are passed and returned in
 * degrees and become radians only around the trigonometry. Several functions give a fixed result,
 * such as zero or no rotation, where the plain formula would divide by zero.
 */
#include "platform/core/math.h"

#include <limits>

namespace ember {
namespace {

constexpr float kTiny = 1e-5f;

// Casting a double outside the integer's range is undefined, so both ends are tested first. The
// largest int64_t becomes 2^63 as a double, one too many, so the test must be >= to keep that
// value from the cast.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

int ToInt(double value) {
    return Saturate<int>(value);
}
int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}
int RoundToInt(double value) {
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float fraction) {
    const float t = Clamp01(fraction);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, where the first test lets equal points
    // through to the division.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) is 330. A tiny negative value can round to `length` itself, which must
    // become 0 to stay below it; NaN ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}
float DeltaAngle(float from, float to) {
    // The shorter way round, from -180 up to but not including 180: from 350 to 10 is 200 - 180 =
    // 20.
    return Repeat(to - from + 180, 360) - 180;
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : kZero;
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    return lengths < kTiny * kTiny ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost turn applies first: roll, then pitch, then yaw. ToEuler relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

Vec3 ToEuler(Quat rotation) {
    // glm indexes by column, so m[2] is the turned z axis, and its y is minus the sine of the
    // pitch. Results lie in [0, 360), so a pitch of -30 comes back as 330.
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinPitch) > 0.999999f) {  // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` the cross product vanishes, so a sideways axis is made
    // from kRight, or from kUp if `forward` lies close to kRight.
    if (x == kZero) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // the same rotation, and the cap keeps rounding from giving acos more than 1.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scales first, then turns, then moves.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const {
    // A point is a box without size, so points on the faces count as inside.
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // Gives the upright box around the transformed one. A 2 by 4 by 6 box turned 90 degrees about
    // z becomes 4 by 2 by 6.
    const Vec3 spread =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return FromCenterSize(Vec3(matrix * Vec4(Center(), 1)), spread);
}

}  // namespace ember
