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

private:
    struct Kept {
        std::uint64_t fingerprint = 0;
        int repeats = 0;
    };
    std::map<std::weak_ptr<Texture>, Kept, std::owner_less<>> kept;
};

}  // namespace ember
