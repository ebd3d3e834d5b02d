#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

class DrawList;
class Mesh;
class MeshRenderer;
struct MeshDraw;

// A level's floor seen from above: squares of one grid, each opaque and level at its height, in the space of its
// entity. Whatever lies below them where every line of sight to the camera meets one of them is hidden, so a renderer
// that names the cover leaves it out of each picture: itself whole, or those parts of its mesh. The test holds for
// any scale of the level, since lines of sight stay lines in its space.
class GroundCover : public Component {
public:
    // The grid's lines run through `origin` every `side` metres.
    GroundCover(Vec2 origin, float side);

    // Every square of the grid that lies wholly within [min, max] at `height`, drawn on `layer`.
    void Add(Vec2 min, Vec2 max, float height, int layer);
    // Cuts a level square of `plane`, opaque and below all the floor, into parts along the grid where the floor may
    // hide them, and counts on it to hide what lies below it. Call it once the floor is complete.
    void LayUnder(MeshRenderer& plane);
    // Leaves out of the renderer's mesh the triangles wholly below that plane, which hides them from any camera above
    // it. A mesh that loses some is replaced by a copy of its own.
    void DropSunken(MeshRenderer& renderer) const;

    // Whether every line from the box to the eye, both in this entity's space, meets the floor or the plane under it.
    bool Hides(const Bounds& box, Vec3 eye) const;
    // The plane of the depths' surface in world space, (normal, offset), when the mesh reaches through it where they
    // hide whatever lies below it from any camera above: below it the mesh need not be drawn.
    std::optional<Vec4> SurfaceClip(const Mesh& mesh, const Mat4& world) const;
    // Leaves out of a draw for the list's camera what the cover hides, and clips it at the depths' surface: false when
    // that is all of it.
    bool Trim(MeshDraw& draw, const DrawList& list) const;

private:
    struct Rect {
        Vec2 min{INFINITY};
        Vec2 max{-INFINITY};
    };
    // The squares at one height, by their place on the grid.
    struct Level {
        float height = 0;
        IVec2 low{0};
        IVec2 high{-1};
        std::vector<bool> covered;  // row by row from `low` to `high`

        bool Has(IVec2 square) const;
        // The place in `covered` of a square within [low, high].
        std::size_t Index(IVec2 square) const;
    };
    struct Underlay {
        float height;
        Rect area;
    };

    static Rect Shadow(const Bounds& box, Vec3 eye, float height);
    bool Covers(const Level& level, const Rect& rect) const;
    Level& LevelAt(float height);
    IVec2 Square(Vec2 point) const;

    Vec2 origin;
    float side;
    std::vector<Level> levels;
    std::optional<Underlay> underlay;
    // Those of the floor and the plane: a camera that sees fewer may see through the floor.
    std::uint32_t layers = 0;
};

}  // namespace ember
