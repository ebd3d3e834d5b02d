/*
 * Swaps the parts of a draw list that stand still for single quads reading a shared texture.
 * Arrange compares a group with what it drew last time, finds a settled one a place through Place,
 * and writes both the frame's list and the pictures still to be made. Moved turns those into quads
 * for the texture; it needs the very list Arrange saw, since pictures name their groups by index,
 * and its result has to be drawn before `shown` is. Kept entries and shelves carry over between
 * frames, and the count of lost places tells when starting over can help.
 */
#include "platform/ui/draw/flat_pictures.h"

#include <algorithm>
#include <cmath>

namespace ember::ui {
namespace {

// A banner across the screen fits, and the room of a few.
constexpr glm::ivec2 kLargest{FlatPictures::kSize, FlatPictures::kSize / 4};

// Where the group's quads reach, within their clips, in pixels.
Box Reach(const DrawList& list, const DrawList::Group& group, const std::vector<std::size_t>& firstCorners) {
    // Starts inside out, so that the first visible quad sets both ends, and a group with nothing
    // visible stays inside out for Arrange to skip.
    Box reach{Vec2(1e9f), Vec2(-1e9f)};
    for (std::size_t b = group.firstBatch; b < group.endBatch; ++b) {
        const DrawList::Batch& batch = list.batches[b];
        for (std::size_t c = firstCorners[b]; c < firstCorners[b + 1]; c += 4) {
            Box quad{list.corners[c].pixel, list.corners[c].pixel};
            for (std::size_t i = c + 1; i < c + 4; ++i)
                quad = {glm::min(quad.min, list.corners[i].pixel), glm::max(quad.max, list.corners[i].pixel)};
            // Clipped before it is joined, so that hidden parts of a quad do not make the picture
            // larger.
            quad = quad.Intersection(batch.clip);
            if (!quad.Empty()) reach = {glm::min(reach.min, quad.min), glm::max(reach.max, quad.max)};
        }
    }
    return reach;
}

// Compares exactly, without tolerance: the smallest change in a corner counts as a change of the
// group.
bool SameCorners(const std::vector<DrawList::Corner>& a, const std::vector<DrawList::Corner>& b) {
    return std::ranges::equal(a, b, [](const DrawList::Corner& x, const DrawList::Corner& y) {
        return x.pixel == y.pixel && x.uv == y.uv && x.color == y.color && x.page == y.page;
    });
}

bool SameBatches(const std::vector<DrawList::Batch>& a, const std::vector<DrawList::Batch>& b) {
    return std::ranges::equal(a, b, [](const DrawList::Batch& x, const DrawList::Batch& y) {
        return x.surface == y.surface && x.clip == y.clip && x.grey == y.grey && x.quads == y.quads;
    });
}

Box Shifted(const Box& box, Vec2 offset) {
    return {box.min + offset, box.max + offset};
}

}  // namespace

int FlatPictures::Arrange(const DrawList& list, Vec2 screenSize, int atlasGeneration,
                          const std::shared_ptr<Texture>& picture, DrawList& shown, std::vector<Making>& making) {
    // Counts calls, not time; `lastSeen` is measured against it.
    ++frame;
    shown.corners.clear();
    shown.batches.clear();
    shown.groups.clear();
    shown.sealed = 0;
    making.clear();

    // Running totals of four corners a quad, with one entry more than there are batches: batches
    // of 2 and 1 quads give 0, 8, 12. Batch b thus owns the corners from entry b up to entry b +
    // 1.
    std::vector<std::size_t> firstCorners{0};
    for (const DrawList::Batch& batch : list.batches)
        firstCorners.push_back(firstCorners.back() + static_cast<std::size_t>(batch.quads) * 4);
    const auto copy = [&](std::size_t from, std::size_t to) {
        shown.batches.insert(shown.batches.end(), list.batches.begin() + static_cast<std::ptrdiff_t>(from),
                             list.batches.begin() + static_cast<std::ptrdiff_t>(to));
        shown.corners.insert(shown.corners.end(),
                             list.corners.begin() + static_cast<std::ptrdiff_t>(firstCorners[from]),
                             list.corners.begin() + static_cast<std::ptrdiff_t>(firstCorners[to]));
    };

    bool full = false;
    int pictures = 0;
    // The first batch of `list` not yet written. A group that is passed over below is simply left
    // behind this mark, and the next copy takes it along in its old place, so groups have to come
    // in the order of their batches and not overlap.
    std::size_t copied = 0;
    for (std::size_t g = 0; g < list.groups.size(); ++g) {
        const DrawList::Group& group = list.groups[g];
        if (group.endBatch <= group.firstBatch) continue;
        const Box reach = Reach(list, group, firstCorners);
        if (reach.Empty()) continue;
        // Rounded outwards to whole pixels, so that texels match pixels one to one: a reach from
        // 10.3 to 20.6 gives an origin of 10 and a size of 11.
        const Vec2 origin = glm::floor(reach.min);
        const glm::ivec2 size(glm::ceil(reach.max - origin));
        if (size.x > kLargest.x || size.y > kLargest.y) continue;
        // A camera's picture is drawn after this, and may change in this very frame.
        const auto readsAPicture = [&](const DrawList::Batch& batch) { return batch.surface.texture != nullptr; };
        if (std::any_of(list.batches.begin() + static_cast<std::ptrdiff_t>(group.firstBatch),
                        list.batches.begin() + static_cast<std::ptrdiff_t>(group.endBatch), readsAPicture))
            continue;

        // Makes a blank entry for an owner not met before, whose empty `owner` leads into the
        // branch below.
        Kept& own = kept[group.owner.Get()];
        if (!own.owner) {
            // New, or made where one now gone lay, whose settling and place are not its own.
            if (!own.region.Empty()) ++givenUp;
            own = {.owner = group.owner};
        }
        own.lastSeen = frame;
        std::vector<DrawList::Corner> corners(
            list.corners.begin() + static_cast<std::ptrdiff_t>(firstCorners[group.firstBatch]),
            list.corners.begin() + static_cast<std::ptrdiff_t>(firstCorners[group.endBatch]));
        // Taken relative to the origin, so that a group which only moved by whole pixels still
        // compares equal.
        for (DrawList::Corner& corner : corners) corner.pixel -= origin;
        std::vector<DrawList::Batch> batches(list.batches.begin() + static_cast<std::ptrdiff_t>(group.firstBatch),
                                             list.batches.begin() + static_cast<std::ptrdiff_t>(group.endBatch));
        // The clip is also cut to the picture, so that a change of clip beyond what the group
        // shows does not count as one.
        for (DrawList::Batch& batch : batches)
            batch.clip = Shifted(batch.clip, -origin).Intersection({Vec2(0), Vec2(size)});
        // A new atlas generation counts as a change too, even when the corners are equal.
        if (own.generation == atlasGeneration && SameBatches(batches, own.batches) &&
            SameCorners(corners, own.corners)) {
            ++own.settled;
        } else {
            // The region is kept though the picture is no longer valid, so that Place can use it
            // again if the new one fits.
            own = {own.owner, std::move(corners), std::move(batches), atlasGeneration, 0, false, own.region, frame};
        }
        // The first sight leaves `settled` at 0 and two equal frames bring it to 2, so the third
        // frame in a row is the first drawn from a picture.
        if (own.settled < kSettledFrames) continue;
        if (!own.made) {
            if (!Place(own, size)) {
                full = true;
                continue;
            }
            // The region may be larger than the picture, so only the part of `size` is named as
            // its target.
            making.push_back({g, own.region.min - origin, {own.region.min, own.region.min + Vec2(size)}});
            own.made = true;
        }

        // Writes what lies between the last replaced group and this one first, which keeps the
        // painting order.
        copy(copied, group.firstBatch);
        copied = group.endBatch;
        ++pictures;
        const Box screen{origin, origin + Vec2(size)};
        const Box uv{own.region.min / float(kSize), (own.region.min + Vec2(size)) / float(kSize)};
        const Box whole{Vec2(0), screenSize};
        // Pictures that follow each other directly share one batch; anything copied in between
        // ends it.
        const auto continues = [&](const DrawList::Batch& last) {
            return last.surface.texture == picture && !last.grey && last.clip == whole;
        };
        if (shown.batches.empty() || !continues(shown.batches.back()))
            shown.batches.push_back({{.texture = picture}, whole, false, 0});
        ++shown.batches.back().quads;
        const Vec4 white(1);
        // Regions count rows from the top while v grows upwards, hence the flip: a region starting
        // at row 256 of 1024 has its top at v = 0.75.
        shown.corners.push_back({screen.min, {uv.min.x, 1 - uv.min.y}, white});
        shown.corners.push_back({{screen.max.x, screen.min.y}, {uv.max.x, 1 - uv.min.y}, white});
        shown.corners.push_back({screen.max, {uv.max.x, 1 - uv.max.y}, white});
        shown.corners.push_back({{screen.min.x, screen.max.y}, {uv.min.x, 1 - uv.max.y}, white});
    }
    copy(copied, list.batches.size());

    // Places are only handed out anew between frames, since this frame's quads may read any of them, and only when
    // some were given up: what does not fit otherwise is drawn as usual rather than made again every frame.
    if (full && givenUp > 0) Clear();
    // Runs after Clear, which emptied the regions, so that places already taken back are not
    // counted as given up again.
    std::erase_if(kept, [&](const auto& entry) {
        if (frame - entry.second.lastSeen <= kForgottenAfter) return false;
        if (!entry.second.region.Empty()) ++givenUp;
        return true;
    });
    return pictures;
}

DrawList FlatPictures::Moved(const DrawList& list, const std::vector<Making>& making) {
    std::vector<std::size_t> firstCorners{0};
    for (const DrawList::Batch& batch : list.batches)
        firstCorners.push_back(firstCorners.back() + static_cast<std::size_t>(batch.quads) * 4);
    DrawList moved;
    for (const Making& picture : making) {
        const DrawList::Group& group = list.groups[picture.group];
        for (std::size_t b = group.firstBatch; b < group.endBatch; ++b) {
            DrawList::Batch batch = list.batches[b];
            // The clip moves with the quads and ends at the region, so that no picture paints over
            // its neighbour.
            batch.clip = Shifted(batch.clip, picture.offset).Intersection(picture.region);
            moved.batches.push_back(batch);
            for (std::size_t c = firstCorners[b]; c < firstCorners[b + 1]; ++c) {
                moved.corners.push_back(list.corners[c]);
                moved.corners.back().pixel += picture.offset;
            }
        }
    }
    return moved;
}

void FlatPictures::Clear() {
    // What was drawn and how long it has settled are kept, so unchanged groups get new pictures at
    // the next Arrange without waiting again.
    for (auto& [owner, own] : kept) own.made = false, own.region = {};
    shelves.clear();
    freeFrom = 0;
    givenUp = 0;
}

// On shelves as the atlas does, a row of pictures of about one height each.
bool FlatPictures::Place(Kept& own, glm::ivec2 size) {
    if (own.region.Size().x >= float(size.x) && own.region.Size().y >= float(size.y)) return true;
    // The old place is too small and stays unused until Clear, as shelves only ever fill up.
    if (!own.region.Empty()) ++givenUp;
    for (Shelf& shelf : shelves) {
        // A shelf may be up to a quarter and two pixels higher than needed: a picture 40 high goes
        // on shelves from 40 to 52. This bounds the waste while similar heights still share a row.
        if (shelf.height >= size.y && shelf.height <= size.y + size.y / 4 + 2 && kSize - shelf.used >= size.x) {
            // Takes the full height of the shelf, which leaves the group room to grow in place.
            own.region = {Vec2(shelf.used, shelf.top), Vec2(shelf.used + size.x, shelf.top + shelf.height)};
            shelf.used += size.x;
            return true;
        }
    }
    if (kSize - freeFrom < size.y) return false;
    shelves.push_back({freeFrom, size.y, size.x});
    own.region = {Vec2(0, freeFrom), Vec2(size.x, freeFrom + size.y)};
    freeFrom += size.y;
    return true;
}

}  // namespace ember::ui
