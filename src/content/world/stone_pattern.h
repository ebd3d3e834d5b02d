#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// Which stone lies at a point of a repeating pattern. Points and distances are in units of the whole pattern.
struct StoneSample {
    int stone = 0;
    float toJoint = 0;
    Vec2 fromMiddle{0};
};

// Cut stones of mixed sizes laid without gaps on a grid: slabs, brick courses, planks.
class CutStones {
public:
    // `sizes` are in grid cells; where none fits, a single cell is laid.
    CutStones(glm::ivec2 grid, const std::vector<glm::ivec2>& sizes, std::uint32_t seed);

    StoneSample At(Vec2 point) const;

private:
    struct Stone {
        glm::ivec2 corner;
        glm::ivec2 size;
    };

    int Index(glm::ivec2 cell) const;
    bool Fits(const Stone& stone) const;

    glm::ivec2 grid;
    std::vector<Stone> stones;
    std::vector<int> owners;
};

// Irregular stones, one around a scattered point in each grid cell: cobbles, crazy paving, the lines of cracks.
class FieldStones {
public:
    FieldStones(glm::ivec2 grid, std::uint32_t seed);

    StoneSample At(Vec2 point) const;

private:
    glm::ivec2 grid;
    std::vector<Vec2> middles;
};

}  // namespace ember
