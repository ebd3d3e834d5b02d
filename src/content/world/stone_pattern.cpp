/*
 * Divides a repeating unit square into stones and tells, for a point, which stone holds it, how
 * far the nearest joint is and where the point lies from the stone's middle. One class fills a
 * grid with rectangles and records each cell's owner up front, so a sample is a lookup; the other
 * scatters a point per cell and searches the nine cells around the sample. Both wrap at the
 * borders, so the pattern tiles.
 */
#include "content/world/stone_pattern.h"

#include <algorithm>
#include <array>

#include "content/world/tiling_noise.h"
#include "platform/dungeon/random_stream.h"

namespace ember {
namespace {

constexpr int kFree = -1;
constexpr int kTriesPerStone = 6;

// The lesser of two distances, rounded off where they are close, which wears the corners of a stone.
float WornMin(float a, float b, float radius) {
    // At a = b = radius the result is 0.75 of the radius; once the two differ by the radius or
    // more it is the plain minimum.
    const float closeness = std::max(radius - std::abs(a - b), 0.0f) / radius;
    return std::min(a, b) - closeness * closeness * radius * 0.25f;
}

}  // namespace

CutStones::CutStones(glm::ivec2 grid, const std::vector<glm::ivec2>& sizes, std::uint32_t seed)
    : grid(grid), owners(grid.x * grid.y, kFree) {
    RandomStream random(seed);
    for (int y = 0; y < grid.y; ++y) {
        // Each course starts somewhere else, or the pattern's edge would show as one long joint.
        const int start = random.Between(0, grid.x - 1);
        for (int x = start; x < start + grid.x; ++x) {
            Stone stone{{x % grid.x, y}, {1, 1}};
            // The cell may already belong to a stone laid earlier in this course or reaching over
            // from another.
            if (!Fits(stone)) continue;
            for (int attempt = 0; attempt < kTriesPerStone; ++attempt) {
                const Stone larger{stone.corner, sizes[random.Between(0, static_cast<int>(sizes.size()) - 1)]};
                if (!Fits(larger)) continue;
                stone = larger;
                break;
            }
            for (int i = 0; i < stone.size.x * stone.size.y; ++i) {
                owners[Index(stone.corner + glm::ivec2(i % stone.size.x, i / stone.size.x))] =
                    static_cast<int>(stones.size());
            }
            stones.push_back(stone);
        }
    }
}

int CutStones::Index(glm::ivec2 cell) const {
    return cell.y % grid.y * grid.x + cell.x % grid.x;
}

bool CutStones::Fits(const Stone& stone) const {
    for (int i = 0; i < stone.size.x * stone.size.y; ++i) {
        if (owners[Index(stone.corner + glm::ivec2(i % stone.size.x, i / stone.size.x))] != kFree) return false;
    }
    return true;
}

StoneSample CutStones::At(Vec2 point) const {
    const Vec2 cells(grid);
    point = glm::fract(point);
    const int owner = owners[Index(glm::ivec2(point * cells))];
    const Vec2 half = Vec2(stones[owner].size) * 0.5f / cells;
    Vec2 fromMiddle = point - Vec2(stones[owner].corner) / cells - half;
    // Brings the offset to the nearest copy of a stone that crosses the border: 0.9 becomes -0.1.
    fromMiddle -= glm::round(fromMiddle);
    const Vec2 toEdge = half - glm::abs(fromMiddle);
    return {owner, WornMin(toEdge.x, toEdge.y, 0.25f / std::max(cells.x, cells.y)), fromMiddle};
}

FieldStones::FieldStones(glm::ivec2 grid, std::uint32_t seed) : grid(grid) {
    for (int i = 0; i < grid.x * grid.y; ++i) {
        middles.push_back(Vec2(LatticeHash(i, 0, seed), LatticeHash(i, 1, seed)) * 0.76f + 0.12f);
    }
}

StoneSample FieldStones::At(Vec2 point) const {
    const Vec2 cells(grid);
    point = glm::fract(point) * cells;
    const glm::ivec2 home(point);

    std::array<Vec2, 9> toMiddle;
    int nearest = 0;
    int stone = 0;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
        // The grid is added first because a neighbour at -1 would give a negative remainder.
        const int index = (cell.y + grid.y) % grid.y * grid.x + (cell.x + grid.x) % grid.x;
        toMiddle[i] = Vec2(cell) + middles[index] - point;
        // The comparison must accept equality: the first cell is compared with itself, and that is
        // how its index gets into `stone`.
        if (glm::dot(toMiddle[i], toMiddle[i]) <= glm::dot(toMiddle[nearest], toMiddle[nearest])) {
            nearest = i;
            stone = index;
        }
    }

    float toJoint = 1;
    for (int i = 0; i < 9; ++i) {
        if (i == nearest) continue;
        const Vec2 across = glm::normalize(toMiddle[i] - toMiddle[nearest]);
        // Distance to the line halfway between two middles: with them at -0.2 and 0.6 along an
        // axis, the joint lies 0.2 away.
        toJoint = WornMin(toJoint, glm::dot((toMiddle[i] + toMiddle[nearest]) * 0.5f, across), 0.12f);
    }
    return {stone, toJoint / cells.x, -toMiddle[nearest] / cells};
}

}  // namespace ember
