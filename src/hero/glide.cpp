#include "hero/glide.h"

#include "platform/physics/physics.h"

namespace ember {
namespace {

// A ball through the middle of the hero's body, a little thinner than it, so that it starts clear of what the body
// touches. Every solid is far taller than the body, so the ball meets what the body would.
constexpr float kMiddleHeight = 1.15f;
constexpr float kBallRadius = 0.38f;
// The ball is rolled from this far back along the wanted way, since a body pressed on a solid may already touch it.
constexpr float kBack = 0.3f;
// How far ahead a blocked way is felt, and how far a way must be open to be taken.
constexpr float kFeel = 0.15f;
constexpr float kLane = 0.5f;
// A step round grows by this much up to the most: across a post, or out past a ledge. Neither clears a wall.
constexpr float kStep = 0.15f;
constexpr float kMostAcross = 0.9f;
constexpr float kMostOut = 0.75f;
// Below this share of the wanted way that a surface leaves to slide along, the walker meets it head-on.
constexpr float kLeastSlide = 0.5f;
// A ledge's side meets the way along its wall about square: the cosine between them is at least this.
constexpr float kSquare = 0.9f;
// Where a slide is tried from: this far off the surface that the ball touched.
constexpr float kOffSurface = 0.02f;

std::optional<RayHit> Sweep(Vec3 from, Vec3 way, float length) {
    return Physics::SphereCast(from, kBallRadius, way, length, MaskOf({"Wall"}));
}

bool Open(Vec3 from, Vec3 way, float length) {
    return !Sweep(from, way, length);
}

Vec3 Turned(Vec3 way, float degrees) {
    return AngleAxis(degrees, kUp) * way;
}

// What of the wanted way the surface that was met leaves to slide along; none where it faces straight up or down.
Vec3 SlideOf(Vec3 wanted, const RayHit& hit) {
    const Vec3 facing = Flat(hit.normal);
    if (SqrLength(facing) < 1e-4f) return kZero;
    const Vec3 normal = Normalized(facing);
    return wanted - normal * glm::dot(wanted, normal);
}

bool HeadOn(Vec3 wanted, const RayHit& hit) {
    return Length(SlideOf(wanted, hit)) < kLeastSlide;
}

// Whether the surface that the ball rolled from there meets leaves enough of the way to slide along, and room to do so.
bool Slides(Vec3 from, Vec3 wanted, const RayHit& hit) {
    if (HeadOn(wanted, hit)) return false;
    const Vec3 slide = Normalized(SlideOf(wanted, hit));
    const Vec3 touch = from + wanted * hit.distance + Flat(hit.normal) * kOffSurface;
    return Open(touch - slide * kBack, slide, kBack + kFeel);
}

// Whether the walker gets on from there, straight or sliding along what it meets.
bool GetsOn(Vec3 from, Vec3 wanted, float length) {
    const auto hit = Sweep(from, wanted, length);
    return !hit || Slides(from, wanted, *hit);
}

// Whether the ball rolled that way meets a side that stands about square across it.
bool MeetsLedgeSide(Vec3 from, Vec3 along) {
    const auto ledge = Sweep(from, along, kBack + kFeel);
    return ledge && glm::dot(ledge->normal, along) <= -kSquare;
}

}  // namespace

Vec3 Glide::Begin(std::initializer_list<Leg> steps, Vec3 wanted) {
    legs.assign(steps);
    legsFor = wanted;
    return legs.front().way;
}

Vec3 Glide::Way(Vec3 feet, Vec3 wanted, float metres) {
    const Vec3 middle = feet + kUp * kMiddleHeight;
    if (!legs.empty() && glm::dot(wanted, legsFor) > 0.99f &&
        Open(middle - legs.front().way * kBack, legs.front().way, kBack + kFeel)) {
        const Vec3 way = legs.front().way;
        legs.front().metres -= metres;
        if (legs.front().metres <= 0) legs.erase(legs.begin());
        return way;
    }
    legs.clear();
    const Vec3 back = middle - wanted * kBack;
    const auto met = Sweep(back, wanted, kBack + kFeel);
    if (!met || Slides(back, wanted, *met)) return wanted;
    return Round(back, wanted, *met);
}

Vec3 Glide::Round(Vec3 back, Vec3 wanted, const RayHit& ahead) {
    // The side to which the surface ahead turns away is tried first.
    const float lean = glm::dot(ahead.normal, Turned(wanted, 90));
    const float sides[] = {lean >= 0 ? 1.0f : -1.0f, lean >= 0 ? -1.0f : 1.0f};
    for (float step = kStep; HeadOn(wanted, ahead) && step <= kMostAcross + 1e-3f; step += kStep) {
        for (const float side : sides) {
            const Vec3 across = Turned(wanted, 90 * side);
            if (Open(back, across, step) && GetsOn(back + across * step, wanted, kBack + kLane))
                return Begin({{across, step}}, wanted);
        }
    }

    // Into the corner of a wall and the side of a ledge that stands out from it: out from the wall, then along it.
    for (const float side : sides) {
        const Vec3 along = Turned(wanted, 45 * side), out = -Turned(wanted, -45 * side);
        if (!MeetsLedgeSide(back, along) || Open(back, -out, kBack + kFeel)) continue;
        for (float step = kStep; step <= kMostOut + 1e-3f; step += kStep) {
            if (Open(back, out, step) && Open(back + out * step, along, kBack + kLane))
                return Begin({{out, step}, {along, kLane}}, wanted);
        }
    }
    return wanted;
}

}  // namespace ember
