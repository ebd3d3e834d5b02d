#pragma once

// Y is up, +Z forward, +X right. Angles are in degrees; a yaw of 90 turns +Z to +X.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Truncate toward zero and saturate; not-a-number gives 0. Use these in place of a cast.
int ToInt(double value);
int64_t ToInt64(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
// Adds to a whole number whose sum may leave the type's range: the sum then stays at that end of it.
inline void AddSaturated(int& total, double amount) {
    total = ToInt(total + amount);
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Blends clamp their fraction.
inline float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}
float InverseLerp(float from, float to, float value);
float SmoothStep(float fraction);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to another, in [-180, 180).
float DeltaAngle(float from, float to);

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
// The vector laid on the ground.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
// The zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
float AngleBetween(Vec3 a, Vec3 b);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// An axis-aligned box; empty until it includes something.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? kZero : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace ember
