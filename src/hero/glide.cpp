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
// A walker that leans into a corner while it meets one wall nearly head-on goes the other way along that wall, round
// its end, when the end is no further than this: a pillar or a wall's last piece before a way on.
constexpr float kMostRound = 3.5f;
// Below this share of the wanted way that a surface leaves to slide along, the walker meets it head-on.
constexpr float kLeastSlide = 0.5f;
// The two keys held together under the slanted camera lean 7.6 degrees off a wall's line, which leaves this much.
constexpr float kLeaning = 0.1f;
// A cave's rock walls are laid a few degrees off the line of the room, which takes up to half of that lean away; a
// walker that still leans this much along a wall slides on past what stands out of it.
constexpr float kLeastLean = 0.05f;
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
constexpr float kMostOutPastLip = 1.6f;
constexpr float kFaceReach = 0.2f;
constexpr float kSkim = 0.005f;
constexpr float kLipFacing = 0.2f;
constexpr float kMostLane = 2.0f;
// A jamb stands this far out of its wall at most; a face that stands further out is a prop's, not the wall's.
constexpr float kMostProud = 0.25f;
// Steps summed in floats stray from their exact sums by a rounding: this much past the furthest still counts, so that a
// last step that lands on it is taken.
constexpr float kStepsSlack = 1e-3f;

// What stops the body: the level's walls and props, and the chests, which stop the hero alone.
LayerMask Solids() {
    static const LayerMask solids = MaskOf({"Wall", "HeroOnly"});
    return solids;
}

std::optional<RayHit> Sweep(Vec3 from, Vec3 way, float length) {
    return Physics::SphereCast(from, kBallRadius, way, length, Solids());
}

bool Open(Vec3 from, Vec3 way, float length) {
    return !Sweep(from, way, length);
}

bool OpenForBody(Vec3 from, Vec3 way, float length) {
    return !Physics::SphereCast(from, kBodyRadius, way, length, Solids());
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

// A ball that meets a box on its edge gets a normal between its two faces, which leads neither along the wall nor out
// of it; a ray from the walker's middle to that point finds the face itself.
RayHit FaceOf(Vec3 middle, const RayHit& hit) {
    const Vec3 toHit = Flat(hit.point - middle);
    const auto face = Physics::Raycast(middle, toHit, Length(toHit) + kFaceReach, Solids());
    if (!face || SqrLength(Flat(face->normal)) < 1e-4f) return hit;
    return {hit.point, face->normal, hit.distance, hit.collider};
}

// What stands across the way along the surface met, as wide as the body; or, thinner than the body's shortfall on a
// ball that starts clear of that surface, a lip that a line skimming along it meets.
std::optional<RayHit> FeelAlong(Vec3 middle, const RayHit& met, Vec3 along) {
    const Vec3 out = Normalized(Flat(met.normal));
    const auto felt = Physics::SphereCast(middle + out * kOffSurface, kBodyRadius, along, kFeel, Solids());
    if (felt && glm::dot(Flat(felt->normal), along) <= -kLipFacing) return FaceOf(middle, *felt);
    const auto face = Physics::Raycast(middle, -out, kBodyRadius + kFaceReach, Solids());
    if (!face) return std::nullopt;
    const Vec3 skim = face->point + out * kSkim;
    const auto lip = Physics::Raycast(skim, along, kBodyRadius + kFeel, Solids());
    if (lip && glm::dot(Flat(lip->normal), along) <= -kLipFacing) return lip;
    return std::nullopt;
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

// How far along from `from`, once stepped that far out of the wall, the walker goes before turning back to the wanted
// way: past the lip, to where the way back to the wall no longer meets a side of it that slides the walker back to
// where it stepped out, as the far side of a barrel or of a crystal turned a little does. The way back is felt as wide
// as the body: a thinner ball slips past a barrel's corner that the body catches on and slides back from. None while
// the lip still stands across the lane.
std::optional<float> LaneBeyond(Vec3 from, Vec3 wanted, Vec3 along, float out, Vec3 wallOut) {
    for (float lane = kLane; lane <= kMostLane + kStepsSlack; lane += kLipStep) {
        if (!OpenForBody(from, along, lane + kBack)) return std::nullopt;
        const Vec3 there = from + along * lane;
        const auto back =
            Physics::SphereCast(there - wanted * kBack, kBodyRadius, wanted, kBack + out + kFeel, Solids());
        if (!back) return lane;
        // Back at the wall, or at a side that leads on along it; not into a side of the lip met head-on, as the far
        // side of sacks turned against the wall is, nor onto the lip's own face, as a crystal's that stands square a
        // little off the wall is: a face that far out is no wall to slide along.
        const float backFromWall = glm::dot(wanted, -wallOut) * (back->distance - kBack) - out;
        const bool atWall = glm::dot(Normalized(Flat(back->normal)), wallOut) > kSquare && backFromWall > -kMostProud;
        if (glm::dot(SlideOf(wanted, *back), along) >= 0 && (atWall || !HeadOn(wanted, *back))) return lane;
    }
    return std::nullopt;
}

}  // namespace

Vec3 Glide::Begin(std::initializer_list<Leg> steps, Vec3 wanted) {
    legs.assign(steps);
    legsFor = wanted;
    return legs.front().way;
}

bool Glide::Leans(Vec3 feet, Vec3 wanted) {
    return !Open(feet + kUp * kMiddleHeight - wanted * kBack, wanted, kBack + kFeel);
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

bool Glide::PastLip(Vec3 middle, Vec3 wanted, const RayHit& metOnBall) {
    const RayHit met = FaceOf(middle, metOnBall);
    const Vec3 slide = SlideOf(wanted, met);
    // The end of a rock that stands a little out of the wall the body presses on is met on its rounded edge, whose
    // slant can lean further than the keys do and turn the slide back the way the body came. The wall straight ahead
    // tells the way along, and that rock is the lip across it.
    const auto ahead = Physics::Raycast(middle, wanted, kBodyRadius + kFaceReach, Solids());
    if (ahead && glm::dot(SlideOf(wanted, *ahead), slide) < 0 && StepOutFrom(middle, wanted, *ahead, met)) return true;
    if (Length(slide) < kLeastLean) return PastSquareLip(middle, wanted, met);
    // The walker met one of a wall and a lip across the way along it, and feels for the other along the first. Which
    // is the wall is plain only from where the way is open, so both are tried.
    const auto felt = FeelAlong(middle, met, Normalized(slide));
    if (!felt) return false;
    // A body pressed into a wall reaches a little into it, and so feels the edge of the wall's next piece, flush with
    // the first, as a lip: that edge faces the keys as squarely as the wall does. Where both are met head-on, the one
    // that was met is the wall first, and the walker slides on along it, the way the keys lean.
    const bool metLip = HeadOn(wanted, met) && !HeadOn(wanted, *felt);
    return StepOutFrom(middle, wanted, metLip ? *felt : met, metLip ? met : *felt) ||
           StepOutFrom(middle, wanted, metLip ? met : *felt, metLip ? *felt : met);
}

bool Glide::PastSquareLip(Vec3 middle, Vec3 wanted, const RayHit& lip) {
    for (const float side : {1.0f, -1.0f}) {
        const auto wall = FeelAlong(middle, lip, Turned(wanted, 90 * side));
        if (wall && !HeadOn(wanted, *wall) && StepOutFrom(middle, wanted, *wall, lip)) return true;
    }
    return false;
}

bool Glide::StepOutFrom(Vec3 middle, Vec3 wanted, const RayHit& wall, const RayHit& lip) {
    const Vec3 wallSlide = SlideOf(wanted, wall);
    if (Length(wallSlide) < kLeastLean) return false;
    const Vec3 along = Normalized(wallSlide);
    // Out of the wall, and along the lip's side where that side leans over the way out, as a sack or a rock turned a
    // little does.
    const Vec3 wallOut = Normalized(Flat(wall.normal)), lipSide = Normalized(Flat(lip.normal));
    const Vec3 out = Normalized(wallOut - lipSide * std::min(0.0f, glm::dot(wallOut, lipSide)));
    if (glm::dot(out, wallOut) < 0.5f) return false;
    // Off the wall, and off the lip that the body may be pressed against.
    const Vec3 from = middle + (out - along) * kOffSurface;
    // The first step out that opens the lane will do where no step leads past the lip. How far out is measured off the
    // wall: a step along a turned lip's side goes further for as much.
    std::optional<float> firstOpen;
    const float mostOut = kMostOutPastLip / glm::dot(out, wallOut);
    for (float step = kLipStep; step <= mostOut + kStepsSlack; step += kLipStep) {
        if (!OpenForBody(from, out, step)) break;
        if (!OpenForBody(from + out * step, along, kBack + kLane)) continue;
        if (!firstOpen) firstOpen = step;
        if (const auto lane = LaneBeyond(from + out * step, wanted, along, step, wallOut)) {
            Begin({{out, step}, {along, *lane}}, wanted);
            return true;
        }
    }
    if (!firstOpen) return false;
    Begin({{out, *firstOpen}, {along, kLane}}, wanted);
    return true;
}

Vec3 Glide::Round(Vec3 back, Vec3 wanted, const RayHit& ahead) {
    // The side to which the surface ahead turns away is tried first.
    const float lean = glm::dot(ahead.normal, Turned(wanted, 90));
    const float sides[] = {lean >= 0 ? 1.0f : -1.0f, lean >= 0 ? -1.0f : 1.0f};
    // A walker that leans to one side goes on that way along what it met, and only one that meets it square on steps
    // across to either side; stepping against the lean would carry it back to where the lean brought it from.
    const int sidesTried = Length(SlideOf(wanted, ahead)) >= kLeaning ? 1 : 2;
    for (float step = kStep; HeadOn(wanted, ahead) && step <= kMostAcross + kStepsSlack; step += kStep) {
        for (int i = 0; i < sidesTried; ++i) {
            const Vec3 across = Turned(wanted, 90 * sides[i]);
            if (Open(back, across, step) && GetsOn(back + across * step, wanted, kBack + kLane))
                return Begin({{across, step}}, wanted);
        }
    }
    // Leaning into a corner, the walker could only press on: the way round the wall's near end is shut. Round its far
    // end, where that is near, is where a player pressing past it means to go.
    if (HeadOn(wanted, ahead) && sidesTried == 1 && !Open(back, Turned(wanted, 90 * sides[0]), kStep)) {
        // Along the wall's face, which the way across a slanted key would cut into.
        const Vec3 across = Normalized(SlideOf(Turned(wanted, 90 * sides[1]), ahead));
        for (float step = kStep; step <= kMostRound + kStepsSlack && Open(back, across, step); step += kStep) {
            if (GetsOn(back + across * step, wanted, kBack + kLane)) return Begin({{across, step + kStep}}, wanted);
        }
    }

    // Into the corner of a wall and the side of a ledge that stands out from it: out from the wall, then along it.
    for (const float side : sides) {
        const Vec3 along = Turned(wanted, 45 * side), out = -Turned(wanted, -45 * side);
        if (!MeetsLedgeSide(back, along) || Open(back, -out, kBack + kFeel)) continue;
        for (float step = kStep; step <= kMostOut + kStepsSlack; step += kStep) {
            if (Open(back, out, step) && Open(back + out * step, along, kBack + kLane))
                return Begin({{out, step}, {along, kLane}}, wanted);
        }
    }
    return wanted;
}

}  // namespace ember
