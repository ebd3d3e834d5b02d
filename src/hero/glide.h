#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ember {

struct RayHit;

// Steers a walker round what it brushes against. A post met head-on is passed by a short step across, and the end of
// a shelf that stands out a little from a wall by a short step out and along; a walker leaning into a corner goes round
// the far end of a wall's last piece when a way opens there; a wall met head-on, or a room's corner, still stops the
// walker, and a wall met at an angle it slides along, as before.
class Glide {
public:
    // The way to go this step from `feet` for a walker that wants to go `wanted` (level and of unit length), and that
    // covers `metres` in a step.
    Vec3 Way(Vec3 feet, Vec3 wanted, float metres);
    // Whether a walker at `feet` that wants to go `wanted` already touches a solid that way: it leans into a wall or a
    // room's corner rather than goes.
    static bool Leans(Vec3 feet, Vec3 wanted);

private:
    struct Leg {
        Vec3 way;
        float metres;
    };

    // The way round a surface met ahead from `back`, where the walker can neither go on nor slide along it.
    Vec3 Round(Vec3 back, Vec3 wanted, const RayHit& ahead);
    // Whether the walker, sliding along a wall, has a lip or a ledge across its way that a short step out of the wall
    // passes; it then begins that step.
    bool PastLip(Vec3 middle, Vec3 wanted, const RayHit& met);
    // The same for a lip met square on, as a barrel turned across the keys' lean is, which leaves no lean to tell along
    // which side the wall runs: both sides are felt for it.
    bool PastSquareLip(Vec3 middle, Vec3 wanted, const RayHit& lip);
    // Begins a step out of the wall up to where the way along it is open, if there is such a place near.
    bool StepOutFrom(Vec3 middle, Vec3 wanted, const RayHit& wall, const RayHit& lip);
    Vec3 Begin(std::initializer_list<Leg> legs, Vec3 wanted);

    std::vector<Leg> legs;  // the steps round, next first
    Vec3 legsFor{0};
};

}  // namespace ember
