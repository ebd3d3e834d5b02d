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
// Walls are laid in pieces whose faces do not all lie flush: a jamb or a pillar can stand out of the wall by a few
// centimetres, less than the ball's shortfall on the body, and catch a body sliding along. The body's own width is
// felt along the wall, and such a lip is passed by a step out, in finer steps; so is an anvil or a furnace that stands
// out of the wall further than a shelf.
constexpr float kBodyRadius = 0.45f;
constexpr float kLipStep = 0.05f;
constexpr float kMostOutPastLip = 1.3f;
constexpr float kLipFacing = 0.2f;

std::optional<RayHit> Sweep(Vec3 from, Vec3 way, float length) {
    return Physics::SphereCast(from, kBallRadius, way, length, MaskOf({"Wall"}));
}

bool Open(Vec3 from, Vec3 way, float length) {
    return !Sweep(from, way, length);
}

bool OpenForBody(Vec3 from, Vec3 way, float length) {
    return !Physics::SphereCast(from, kBodyRadius, way, length, MaskOf({"Wall"}));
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
    if (!met) return wanted;
    if (PastLip(middle, wanted, *met)) return legs.front().way;
    if (Slides(back, wanted, *met)) return wanted;
    return Round(back, wanted, *met);
}

bool Glide::PastLip(Vec3 middle, Vec3 wanted, const RayHit& met) {
    const Vec3 slide = SlideOf(wanted, met);
    if (SqrLength(slide) < 0.01f) return false;
    // The walker met one of a wall and a lip across the way along it, and feels for the other along the first. Which
    // is the wall is plain only from where the way is open, so both are tried.
    const auto felt = Physics::SphereCast(middle + Flat(met.normal) * kOffSurface, kBodyRadius, Normalized(slide),
                                          kFeel, MaskOf({"Wall"}));
    if (!felt || glm::dot(Flat(felt->normal), Normalized(slide)) > -kLipFacing) return false;
    return StepOutFrom(middle, wanted, HeadOn(wanted, met) ? *felt : met) ||
           StepOutFrom(middle, wanted, HeadOn(wanted, met) ? met : *felt);
}

bool Glide::StepOutFrom(Vec3 middle, Vec3 wanted, const RayHit& wall) {
    const Vec3 wallSlide = SlideOf(wanted, wall);
    if (SqrLength(wallSlide) < 0.01f) return false;
    const Vec3 along = Normalized(wallSlide), out = Normalized(Flat(wall.normal));
    const Vec3 from = middle + out * kOffSurface;
    for (float step = kLipStep; step <= kMostOutPastLip + 1e-3f; step += kLipStep) {
        if (!OpenForBody(from, out, step)) return false;
        if (OpenForBody(from + out * step, along, kBack + kLane)) {
            Begin({{out, step}, {along, kLane}}, wanted);
            return true;
        }
    }
    return false;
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
