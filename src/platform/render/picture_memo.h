#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace ember {

class Camera;
class DrawList;
class Texture;
struct Lighting;

// Remembers what each camera with a target last drew, so that a picture whose content has not changed is not drawn
// again: a portrait at rest, or the map while the hero stands still, keeps the picture it has.
class PictureMemo {
public:
    // Whether drawing `list` with `lighting` would change the camera's picture; if so, it is taken as drawn.
    bool Changes(const Camera& camera, const DrawList& list, const Lighting& lighting);

    // A picture that keeps what was drawn before blends each draw into it, so the same list still changes it for a
    // while: drawn as often as this, it no longer visibly does.
    static constexpr int kSettlingDraws = 30;
    // A picture that shows another one that is drawn frame after frame, as the map shows the fog's trail while the hero
    // walks, takes it up at least this often; a single change at once, and the last one once the other rests. The
    // trail changes so little from one frame to the next that the map, drawn every third, stays within a step of
    // colour of what it would be.
    static constexpr int kShownEvery = 3;

private:
    struct Kept {
        std::uint64_t fingerprint = 0;
        int repeats = 0;
        std::uint64_t shownWhenDrawn = 0;  // the drawings of the pictures that it shows
        std::uint64_t shownLastFrame = 0;
        bool shownChangedLastFrame = false;
        int age = 0;  // frames since it was drawn
    };
    std::map<std::weak_ptr<Texture>, Kept, std::owner_less<>> kept;
};

}  // namespace ember
