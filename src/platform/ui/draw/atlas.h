#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/geometry.h"

namespace ember::ui {

struct AtlasRegion {
    int page = 0;
    Box uv;  // `min` is the picture's top left corner.
};

// The pages on which glyphs and sprites are kept once drawn, with premultiplied alpha.
class Atlas {
public:
    static constexpr int kPageSize = 1024;
    // A point of every page that is opaque white.
    static constexpr Vec2 kWhite{2.0f / kPageSize};

    struct Page {
        Bitmap bitmap;
        // The rows that changed since the painter last uploaded it.
        int dirtyFrom = 0;
        int dirtyTo = kPageSize;
    };

    // Shared by every world of the process: what it holds depends on nothing but the assets.
    static Atlas& Shared();

    AtlasRegion Add(const Bitmap& picture);
    // Starts afresh when resizing or many languages have filled more pages than that. Call it between frames; since
    // all that is shown is then drawn again, play allows more pages than a loading screen does.
    static constexpr std::size_t kMostPages = 10;
    static constexpr std::size_t kMostPagesInPlay = 16;
    void Trim(std::size_t mostPages);
    // Regions of an earlier generation are void.
    int Generation() const { return generation; }
    std::vector<Page>& Pages() { return pages; }

private:
    struct Shelf {
        int page, top, height, used;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    int freeFrom = kPageSize;  // The first row of the last page that no shelf has.
    int generation = 0;
};

}  // namespace ember::ui
