/*
 * Turns sprites into textured and plain quads for a box, and cuts quads to windows and sectors.
 * StretchSprite picks between nine pieces for a sliced sprite and a single picture less its clear
 * parts; TileSprite repeats a picture and crops the overhang. Both get their picture through
 * PictureAt, which rounds sizes so that few are made. Positions run upwards while pictures run
 * down, so the vertical direction is flipped wherever the two meet. The cropping functions take
 * corners in fours and give back fours, cutting convex polygons in between.
 */
#include "platform/ui/draw/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/draw/brush.h"
#include "platform/ui/draw/sprite_book.h"

namespace ember::ui {
namespace {

constexpr float kLargestPicture = 480;  // Pixels; a sprite shown larger is scaled up from this.

// Logs a missing name only the first time, since sprites may be asked for again every frame.
const Drawing* DrawingOf(const std::string& sprite) {
    static std::set<std::string> reported;
    const Drawing* drawing = SpriteBook::Shared().Find(sprite);
    if (!drawing && reported.insert(sprite).second) Log::Error("there is no sprite or icon \"{}\"", sprite);
    return drawing;
}

// Sizes go in steps, so that a few pictures serve all the sizes that are shown.
const SpritePicture& PictureAt(const Drawing& drawing, float density) {
    const float side = std::max(drawing.size.x, drawing.size.y);
    // Sizes round up in steps of 8 pixels, or 32 above 128: a side of 100 at density 0.9 is 90
    // pixels, becomes 96, and so has density 0.96.
    const float step = side * density > 128 ? 32 : 8;
    // The borders of a sliced sprite do not stretch with the box, so only its density counts,
    // rounded up to quarters: 1.1 becomes 1.25.
    const float pixels =
        drawing.slice == Vec2(0) ? std::ceil(side * density / step) * step : std::ceil(density * 4) / 4 * side;
    // At least one pixel along the longer side, and at most the largest picture with the bleed
    // included.
    return SpriteBook::Shared().Picture(
        drawing, std::clamp(pixels / side, 1 / side, kLargestPicture / (side + 2 * drawing.bleed)));
}

// A sliced sprite's three stretches along one axis, as their four edges.
Vec4 Edges(float from, float to, float border, float bleed) {
    return {from - bleed, from + border, to - border, to + bleed};
}

SpriteMesh Sliced(const Brush& brush, const Drawing& drawing, const Box& box, Color color) {
    const SpritePicture& picture = PictureAt(drawing, brush.Density());
    // The small floor stands in for a border of zero, which thus never limits the squeeze.
    const Vec2 room = box.Size() / glm::max(2.0f * drawing.slice, 1e-3f);
    // In a box too small for both borders they shrink alike until they meet: borders of 20 in a
    // width of 30 are squeezed by 0.75 to 15 each.
    const float squeeze = std::min({1.0f, room.x, room.y});
    const Vec4 x = Edges(box.min.x, box.max.x, drawing.slice.x * squeeze, drawing.bleed * squeeze);
    const Vec4 y = Edges(box.min.y, box.max.y, drawing.slice.y * squeeze, drawing.bleed * squeeze);
    const Box& uv = picture.region.uv;
    // The picture includes the bleed, so its border does as well: slice 20 and bleed 4 on a size
    // of 100 take 24 of 108.
    const Vec2 uvBorder = (drawing.slice + drawing.bleed) / (drawing.size + 2 * drawing.bleed) * uv.Size();
    // v runs against y, from the picture's bottom at the box's lower edge, hence the swapped ends
    // and the negative border.
    const Vec4 u = Edges(uv.min.x, uv.max.x, uvBorder.x, 0), v = Edges(uv.max.y, uv.min.y, -uvBorder.y, 0);

    SpriteMesh mesh{picture.region.page, {}, {}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box piece{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            if (piece.Empty()) continue;
            if (row != 1 || column != 1 || drawing.slice.y == 0) {
                // Without a border along y the middle is drawn from the picture like the other
                // pieces.
                AppendQuad(mesh.quads, piece, {{u[column], v[row + 1]}, {u[column + 1], v[row]}}, color);
            } else if (picture.middle[0].a > 0.01f || picture.middle[2].a > 0.01f) {
                // The middle is a plain gradient between four sampled colours, which needs no
                // texture, and is left out where two opposite corners are as good as clear.
                AppendQuad(mesh.plainQuads, piece, {}, color);
                for (std::size_t i = 0; i < 4; ++i) mesh.plainQuads[i].color = picture.middle[i] * color;
            }
        }
    }
    return mesh;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// The part of a convex polygon on the side of the line through `point` that `normal` points to.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Vec2 point, Vec2 normal) {
    // Walks the edges, keeping corners on the right side and adding a point where an edge passes
    // through the line. A corner lying on the line is kept once, as the crossing test is strict.
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - point, normal), toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) kept.push_back(from);
        // The distances to the line give the share: 3 on one side and -1 on the other put the
        // crossing at 0.75.
        if (fromSide * toSide < 0) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

// A fan from the first corner, two triangles to a quad, so the polygon must be convex. An odd one
// repeats its last corner: five give 0 1 2 3 and 0 3 4 4. Fewer than three corners add nothing.
void AppendPolygon(std::vector<Vertex>& quads, const std::vector<Vertex>& polygon) {
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        quads.insert(quads.end(),
                     {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The turns at the corners must not go both ways. Turns of zero are allowed, as sides of the
// octagons may have no length.
bool Convex(const std::array<Vec2, 4>& quad) {
    float least = 0, most = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const float turn = Cross(quad[(i + 1) % 4] - quad[i], quad[(i + 2) % 4] - quad[(i + 1) % 4]);
        least = std::min(least, turn), most = std::max(most, turn);
    }
    return least >= 0 || most <= 0;
}

// Strict, so that lines which only touch at an end do not count as crossing.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float ab1 = Cross(b - a, c - a), ab2 = Cross(b - a, d - a);
    const float cd1 = Cross(d - c, a - c), cd2 = Cross(d - c, b - c);
    return ab1 * ab2 < 0 && cd1 * cd2 < 0;
}

// The ring between the two octagons as a quad along each of the eight sides, each side of the outline joined to the
// same side of the inner one. Empty where those quads would not lie side by side.
std::vector<std::array<Vec2, 4>> Ring(const Octagon& outline, const Octagon& inner) {
    std::vector<std::array<Vec2, 4>> strips;
    const auto& out = outline.corners;
    const auto& in = inner.corners;
    // Two joining lines that cross would make their strips overlap.
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t j = i + 1; j < 8; ++j)
            if (Crosses(out[i], in[i], out[j], in[j])) return {};
    // Each corner of the middle within the outline, which runs clockwise as the rows run down.
    for (const Vec2& corner : in)
        for (std::size_t i = 0; i < 8; ++i)
            if (Cross(out[(i + 1) % 8] - out[i], corner - out[i]) < 0) return {};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t next = (i + 1) % 8;
        const std::array<Vec2, 4> strip{out[i], out[next], in[next], in[i]};
        if (!Convex(strip)) return {};
        // The cross product of the diagonals is twice the area; strips without any, as where both
        // sides have no length, are left out.
        if (std::abs(Cross(strip[2] - strip[0], strip[3] - strip[1])) > 1e-9f) strips.push_back(strip);
    }
    return strips;
}

// The picture over `box`, less its clear parts: the outline, or the ring between it and the clear middle, as quads
// that share their edges exactly, so that no pixel is covered twice or missed between them.
void AppendShownParts(std::vector<Vertex>& quads, const Box& box, const SpritePicture& picture, Color color) {
    const Box& uv = picture.region.uv;
    // Shares run down from the picture's top; the box's units run up from its bottom.
    const auto corner = [&](Vec2 share) {
        return Vertex{{Lerp(box.min.x, box.max.x, share.x), Lerp(box.max.y, box.min.y, share.y)},
                      uv.min + uv.Size() * share,
                      color};
    };
    const Box& shown = picture.shown;
    const Box& hollow = picture.hollow;
    // Takes shares of the picture, top left first, and skips parts that are empty, as where the
    // hollow touches the edge of the shown part.
    const auto append = [&](Vec2 topLeft, Vec2 bottomRight) {
        if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y) return;
        const Vertex low = corner({topLeft.x, bottomRight.y}), high = corner({bottomRight.x, topLeft.y});
        AppendQuad(quads, {low.position, high.position},
                   {uv.min + uv.Size() * topLeft, uv.min + uv.Size() * bottomRight}, color);
    };
    const bool cut = picture.outline != Octagon::Of(shown);
    if (!hollow.Empty()) {
        // The ring is used only if its strips fit together and the octagons are tighter than the
        // boxes; otherwise four rectangles do the same job.
        if (const auto strips = Ring(picture.outline, picture.inner);
            !strips.empty() && (cut || picture.inner != Octagon::Of(hollow))) {
            for (const auto& strip : strips)
                for (const Vec2& share : strip) quads.push_back(corner(share));
            return;
        }
        // Top and bottom run the full width and the sides only the height of the hollow, so that
        // no part overlaps another.
        append(shown.min, {shown.max.x, hollow.min.y});
        append({shown.min.x, hollow.min.y}, {hollow.min.x, hollow.max.y});
        append({hollow.max.x, hollow.min.y}, {shown.max.x, hollow.max.y});
        append({shown.min.x, hollow.max.y}, shown.max);
        return;
    }
    if (!cut) return append(shown.min, shown.max);
    std::vector<Vertex> polygon;
    // Positions hold shares for now. Corners that fall together, where a side has no length, are
    // merged, including the last with the first.
    for (const Vec2& share : picture.outline.corners)
        if (polygon.empty() || share != polygon.back().position) polygon.push_back({share});
    if (polygon.size() > 1 && polygon.front().position == polygon.back().position) polygon.pop_back();
    for (Vertex& vertex : polygon) vertex = corner(vertex.position);
    AppendPolygon(quads, polygon);
}

}  // namespace

// An empty name gives a plain box, an unknown one an empty mesh.
SpriteMesh StretchSprite(const Brush& brush, const std::string& sprite, Box box, Color color) {
    SpriteMesh mesh;
    if (sprite.empty()) {
        AppendQuad(mesh.plainQuads, box, {}, color);
        return mesh;
    }
    const Drawing* drawing = DrawingOf(sprite);
    if (!drawing) return mesh;
    if (drawing->slice != Vec2(0)) return Sliced(brush, *drawing, {brush.Snap(box.min), brush.Snap(box.max)}, color);

    Vec2 scale = box.Size() / drawing->size;
    // The smaller scale fits the whole drawing into the box, centred, with room left over along
    // the other axis.
    if (drawing->keepsShape) scale = Vec2(std::min(scale.x, scale.y));
    // Chosen by the larger scale, so that neither axis has to be enlarged from too small a
    // picture.
    const SpritePicture& picture = PictureAt(*drawing, std::max(scale.x, scale.y) * brush.Density());
    // The bleed is added around the box, so shadows reach beyond it.
    const Vec2 half = (drawing->size / 2.0f + drawing->bleed) * scale;
    mesh.page = picture.region.page;
    AppendShownParts(mesh.quads, {box.Center() - half, box.Center() + half}, picture, color);
    return mesh;
}

SpriteMesh TileSprite(const Brush& brush, const std::string& sprite, const Box& box, Color color, Vec2 repeats,
                      Vec2 shift) {
    const Drawing* drawing = DrawingOf(sprite);
    if (!drawing) return {};
    // `repeats` counts tiles across and down the box; unless both are above zero, a tile has the
    // drawing's own size.
    const Vec2 tile = repeats.x > 0 && repeats.y > 0 ? box.Size() / repeats : drawing->size;
    const SpritePicture& picture = PictureAt(*drawing, tile.y / drawing->size.y * brush.Density());
    // Half a texel in, or the clear gap around the picture would show as seams.
    const Vec2 inset(0.5f / Atlas::kPageSize);
    const Box uv{picture.region.uv.min + inset, picture.region.uv.max - inset};

    SpriteMesh mesh{picture.region.page, {}, {}};
    // Begins up to one tile before the box, so that it is covered from its edge: a shift of 1.25
    // starts a quarter of a tile early. Whole tiles of shift make no difference.
    const Vec2 start = box.min - glm::fract(shift) * tile;
    for (float y = start.y; y < box.max.y; y += tile.y) {
        for (float x = start.x; x < box.max.x; x += tile.x)
            AppendQuad(mesh.quads, {{x, y}, Vec2(x, y) + tile}, uv, color);
    }
    Crop(mesh.quads, box);
    return mesh;
}

void Crop(std::vector<Vertex>& quads, const Box& window) {
    std::vector<Vertex> kept;
    for (auto quad = quads.begin(); quad != quads.end(); quad += 4) {
        // Upright quads start at their lowest corner and go along x first; only these can be
        // cropped as boxes below, keeping one quad for one.
        const bool upright = quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
                             quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x &&
                             quad[0].position.x < quad[2].position.x && quad[0].position.y < quad[2].position.y;
        if (!upright) {
            std::vector<Vertex> polygon(quad, quad + 4);
            polygon = Cut(polygon, window.min, {1, 0});
            polygon = Cut(polygon, window.min, {0, 1});
            polygon = Cut(polygon, window.max, {-1, 0});
            polygon = Cut(polygon, window.max, {0, -1});
            if (polygon.size() >= 3) AppendPolygon(kept, polygon);
            continue;
        }
        // The cropped corners are found as shares of the whole quad and blended from all four of
        // its corners, so the texture and any gradient stay where they were.
        const Box whole{quad[0].position, quad[2].position}, part = whole.Intersection(window);
        if (part.Empty()) continue;
        const Vec2 from = (part.min - whole.min) / whole.Size(), to = (part.max - whole.min) / whole.Size();
        for (const Vec2& at : {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}) {
            kept.push_back(Between(Between(quad[0], quad[1], at.x), Between(quad[3], quad[2], at.x), at.y));
        }
    }
    quads = std::move(kept);
}

// Keeps the part that a hand sweeps from straight up, clockwise for positive `turns` and the other
// way for negative. Zero keeps nothing; beyond one full turn parts would be added twice.
void CropToSector(std::vector<Vertex>& quads, Vec2 center, float turns) {
    const float way = turns < 0 ? -1 : 1;
    // The direction in which the hand moves at `turn`, used as the normal of the cut: at 0 with
    // positive turns it is (1, 0), which keeps the right side.
    const auto onwardAt = [&](float turn) { return Vec2(way * std::cos(turn * 2 * kPi), -std::sin(turn * 2 * kPi)); };
    std::vector<Vertex> kept;
    for (auto quad = quads.begin(); quad != quads.end(); quad += 4) {
        // By halves, since only a sector of up to half a turn is convex.
        for (float from = 0; from < std::abs(turns); from += 0.5f) {
            const float to = std::min(from + 0.5f, std::abs(turns));
            // Keeps what lies onward of the start and short of the end. For 0.75 turns the first
            // pass gives the right half and the second the lower left quarter.
            AppendPolygon(kept, Cut(Cut({quad, quad + 4}, center, onwardAt(from)), center, -onwardAt(to)));
        }
    }
    quads = std::move(kept);
}

}  // namespace ember::ui
