#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/draw/draw_list.h"

namespace ember::ui {

// Keeps each group of a frame's list whose quads stay the same, and read only the atlas, as one picture, made once and
// then drawn as a single quad: a button's plate, icon, rim and key letter paint their overlapping pixels once instead
// of every frame. Every texel of a picture lies on one pixel of the screen, since a group moves only by whole pixels
// within it.
class FlatPictures {
public:
    static constexpr int kSize = 1024;
    // Frames a group must stay as it was before it is made into a picture, so that what changes often is drawn as
    // usual and never paid twice.
    static constexpr int kSettledFrames = 2;
    // A group not seen in this many frames gives up its picture's place.
    static constexpr int kForgottenAfter = 120;

    // A picture to make: the group's quads moved by `offset` onto `region` of the texture, in its pixels.
    struct Making {
        std::size_t group = 0;
        Vec2 offset{0};
        Box region;
    };

    // Writes to `shown` what is drawn this frame: `list`, with each settled group replaced by one quad reading
    // `picture` (whose v grows upwards, as a drawn texture's does). `making` gets the pictures to make first.
    // Returns how many groups are drawn from their pictures.
    int Arrange(const DrawList& list, Vec2 screen, int atlasGeneration, const std::shared_ptr<Texture>& picture,
                DrawList& shown, std::vector<Making>& making);
    // `making`'s groups as quads and batches of their own, in the texture's pixels and cut to their regions.
    static DrawList Moved(const DrawList& list, const std::vector<Making>& making);

    // Forgets every picture, as after the texture was lost.
    void Clear();

private:
    struct Kept {
        // Held so that the memory of one gone, where another may be made, is not taken for it.
        Ref<const Object> owner;
        // What the group drew last time, moved to its own top left.
        std::vector<DrawList::Corner> corners;
        std::vector<DrawList::Batch> batches;
        int generation = -1;
        int settled = 0;
        bool made = false;
        Box region;
        int lastSeen = 0;
    };
    struct Shelf {
        int top, height, used;
    };

    bool Place(Kept& kept, glm::ivec2 size);

    std::unordered_map<const Object*, Kept> kept;
    std::vector<Shelf> shelves;
    int freeFrom = 0;
    int givenUp = 0;  // Places no longer used since the shelves were last emptied.
    int frame = 0;
};

}  // namespace ember::ui
