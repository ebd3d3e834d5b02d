#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace ember {

// The first use of a shader, mesh or texture costs the driver up to a tenth of a second, and a window's first
// showing draws its glyphs and sprites. A rehearsal pays that at a moment of the game's choosing: the next frame
// first draws, unseen, all that the world and the interface hold, switched on or not.
class Rehearsal {
public:
    // What may be done to a character's material in play.
    using Look = std::function<void(Material&)>;

    static void Ask(std::vector<Look> characterLooks);

    // The renderer's side. The lists are empty unless one was asked for, and hold until the next call.
    std::vector<DrawList> TakeLists();
    // Whether the next frame rehearses, for the interface's own rehearsal, which comes first.
    bool IsAsked() const { return asked; }

private:
    void AddMeshes(DrawList& list);

    bool asked = false;
    std::vector<Look> looks;
    std::deque<Material> materials;
};

}  // namespace ember
