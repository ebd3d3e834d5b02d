/*
 * Packs pictures onto pages in shelves, rows of equal height that fill from left to right. Add
 * finds or opens a shelf, pastes the picture and widens the page's range of dirty rows; Trim
 * throws everything away and voids the regions handed out.
 */
#include "platform/ui/draw/atlas.h"

#include <algorithm>

#include "platform/render/first_use.h"

namespace ember::ui {
namespace {

constexpr int kGap = 2;  // Keeps filtering from reading a neighbour.
constexpr int kWhiteSize = 4;

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    Shelf& shelf = ShelfFor(picture.width + kGap, picture.height + kGap);
    Page& page = pages[static_cast<std::size_t>(shelf.page)];
    const Vec2 corner(shelf.used, shelf.top);
    page.bitmap.Paste(picture, shelf.used, shelf.top);
    page.dirtyFrom = std::min(page.dirtyFrom, shelf.top);
    page.dirtyTo = std::min(std::max(page.dirtyTo, shelf.top + picture.height), kPageSize);
    shelf.used += picture.width + kGap;

    const float texel = 1.0f / kPageSize;
    return {shelf.page, {corner * texel, (corner + Vec2(picture.width, picture.height)) * texel}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounded up to a multiple of 8 so that similar heights share a shelf: 19 rows and the gap
    // make 21, which becomes 24.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize) return shelf;
    }
    if (freeFrom + shelfHeight > kPageSize) {
        pages.push_back({Bitmap(kPageSize, kPageSize)});
        // The white point lies in the middle of this square, so filtering around it reads only
        // white.
        pages.back().bitmap.Paste(Bitmap(kWhiteSize, kWhiteSize, {1, 1, 1, 1}), 0, 0);
        freeFrom = kWhiteSize + kGap;
    }
    shelves.push_back({static_cast<int>(pages.size()) - 1, freeFrom, shelfHeight, kGap});
    freeFrom += shelfHeight;
    return shelves.back();
}

void Atlas::Trim(std::size_t mostPages) {
    if (pages.size() <= mostPages) return;
    // Everything on them is drawn again, at once, so a probe should hear of it.
    NoteFirstUse("atlas trim", 0);
    pages.clear();
    shelves.clear();
    // Marks the last page as full, so the next Add opens a new one.
    freeFrom = kPageSize;
    ++generation;
}

}  // namespace ember::ui
