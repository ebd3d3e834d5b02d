#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/ui/geometry.h"

namespace ember {
class Texture;
}

namespace ember::ui {

// What a quad takes its colours from: a page of the atlas, a texture, or nothing.
struct Surface {
    static constexpr int kNoPage = -1;

    int page = kNoPage;
    std::shared_ptr<Texture> texture{};

    bool operator==(const Surface&) const = default;
    // Every page of the atlas is one layer of one texture, so they all draw in one batch.
    bool DrawsWith(const Surface& other) const {
        return texture == other.texture && (page == kNoPage) == (other.page == kNoPage);
    }
};

// One frame of the interface as quads in pixels, from back to front.
struct DrawList {
    struct Corner {
        Vec2 pixel;
        Vec2 uv;
        Vec4 color;      // Premultiplied; above 1 it brightens.
        float page = 0;  // The atlas's layer.
    };
    struct Batch {
        Surface surface;
        Box clip;
        bool grey = false;
        int quads = 0;
    };

    // Quads painted by one object and all below it, which may be drawn as one picture (see flat_pictures.h).
    struct Group {
        std::size_t firstBatch = 0, endBatch = 0;
        // The same from frame to frame; none for a group that is never kept from one frame to the next.
        Ref<const Object> owner;
    };

    std::vector<Corner> corners;
    std::vector<Batch> batches;
    std::vector<Group> groups;
    // The batches before this one take no more quads: a group begins or ends here.
    std::size_t sealed = 0;
};

}  // namespace ember::ui
