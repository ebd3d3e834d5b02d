#include "platform/render/ground_cover.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// A level at least this far above a box can hide it, so that nothing is hidden by the floor it forms part of.
constexpr float kClearance = 0.01f;
// Levels this close are one.
constexpr float kSameHeight = 0.005f;
// Squares within this share of a side of an area's edge are inside it.
constexpr float kEdgeSlack = 1e-3f;
// A sunken triangle this far within the plane's edge is still under it as seen from wherever the camera may go.
constexpr float kSunkenMargin = 20;
// How far a line of sight may run sideways for each metre it climbs: beyond that from the floor nothing is hidden.
// The game's camera, pitched 50 degrees with a field of 40, reaches about 1.9 at a wide picture's corners.
constexpr float kSightReach = 2.5f;

Vec2 Flat2(Vec3 point) {
    return {point.x, point.z};
}

// The lines across [from, to]: its ends and those of the grid between them that lie within [first, last].
std::vector<float> CutLines(float from, float to, float first, float last, float origin, float side) {
    std::vector<float> lines{from};
    const float start = std::max(from, first);
    for (float k = std::ceil((start - origin) / side); origin + k * side < std::min(to, last); ++k) {
        const float line = origin + k * side;
        if (line > from + kEdgeSlack && line < to - kEdgeSlack) lines.push_back(line);
    }
    lines.push_back(to);
    return lines;
}

// Whether the matrix turns its X and Z axes onto those of the space it maps into, so that a level square stays one.
bool KeepsSquaresLevel(const Mat4& matrix) {
    const glm::mat3 turn(matrix);
    const auto along = [](Vec3 axis) {
        const Vec3 unit = Normalized(axis);
        return std::max({std::abs(unit.x), std::abs(unit.z)}) > 0.9999f;
    };
    return along(turn[0]) && along(turn[2]);
}

// The mesh with only these triangles, and only the vertices that they use.
MeshPtr WithTriangles(const Mesh& whole, const std::vector<std::uint32_t>& indices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = whole.name;
    mesh->flat = whole.flat;
    std::vector<std::uint32_t> moved(whole.positions.size(), UINT32_MAX);
    const auto keep = [&](const auto& from, auto& into, std::uint32_t vertex) {
        if (!from.empty()) into.push_back(from[vertex]);
    };
    for (const std::uint32_t vertex : indices) {
        if (moved[vertex] == UINT32_MAX) {
            moved[vertex] = static_cast<std::uint32_t>(mesh->positions.size());
            keep(whole.positions, mesh->positions, vertex);
            keep(whole.normals, mesh->normals, vertex);
            keep(whole.paint, mesh->paint, vertex);
            keep(whole.colors, mesh->colors, vertex);
            keep(whole.uvs, mesh->uvs, vertex);
            keep(whole.weights, mesh->weights, vertex);
        }
        mesh->indices.push_back(moved[vertex]);
    }
    return mesh;
}

// The plane cut into a part for each square between the lines, at `height` in the cover's space, with the plane's
// normal, paint and colour.
MeshPtr CutAlong(const Mesh& whole, const std::vector<float>& xs, const std::vector<float>& zs, float height,
                 const Mat4& toPlane) {
    auto cut = std::make_shared<Mesh>();
    cut->name = whole.name;
    for (const float z : zs) {
        for (const float x : xs) cut->positions.emplace_back(toPlane * Vec4(x, height, z, 1));
    }
    const auto across = static_cast<std::uint32_t>(xs.size());
    for (std::uint32_t row = 0; row + 1 < zs.size(); ++row) {
        for (std::uint32_t column = 0; column + 1 < across; ++column) {
            const std::uint32_t near = row * across + column, far = near + across;
            const auto first = static_cast<std::uint32_t>(cut->indices.size());
            cut->indices.insert(cut->indices.end(), {near, far, far + 1, near, far + 1, near + 1});
            Bounds bounds;
            for (const std::uint32_t corner : {near, far + 1}) bounds.Include(cut->positions[corner]);
            cut->parts.push_back({first, 6, bounds});
        }
    }
    // The triangles face the way the plane's first one did.
    const Vec3 a = whole.positions[whole.indices[0]];
    const Vec3 facing = glm::cross(whole.positions[whole.indices[1]] - a, whole.positions[whole.indices[2]] - a);
    const Vec3 b = cut->positions[cut->indices[0]];
    if (glm::dot(glm::cross(cut->positions[cut->indices[1]] - b, cut->positions[cut->indices[2]] - b), facing) < 0) {
        for (std::size_t i = 0; i < cut->indices.size(); i += 3) std::swap(cut->indices[i + 1], cut->indices[i + 2]);
    }
    const auto same = [&](const auto& values, auto& into) {
        if (!values.empty()) into.assign(cut->positions.size(), values.front());
    };
    same(whole.normals, cut->normals);
    same(whole.paint, cut->paint);
    same(whole.colors, cut->colors);
    return cut;
}

}  // namespace

GroundCover::GroundCover(Vec2 origin, float side) : origin(origin), side(side) {}

bool GroundCover::Level::Has(IVec2 square) const {
    if (glm::any(glm::lessThan(square, low)) || glm::any(glm::greaterThan(square, high))) return false;
    return covered[Index(square)];
}

std::size_t GroundCover::Level::Index(IVec2 square) const {
    return static_cast<std::size_t>((square.y - low.y) * (high.x - low.x + 1) + (square.x - low.x));
}

IVec2 GroundCover::Square(Vec2 point) const {
    return IVec2(glm::floor((point - origin) / side));
}

GroundCover::Level& GroundCover::LevelAt(float height) {
    for (Level& level : levels) {
        if (std::abs(level.height - height) < kSameHeight) return level;
    }
    return levels.emplace_back(Level{.height = height});
}

void GroundCover::Add(Vec2 min, Vec2 max, float height, int layer) {
    const IVec2 first(glm::ceil((min - origin) / side - kEdgeSlack));
    const IVec2 last = IVec2(glm::floor((max - origin) / side + kEdgeSlack)) - 1;
    if (glm::any(glm::lessThan(last, first))) return;
    layers |= 1u << layer;

    Level& level = LevelAt(height);
    const bool empty = level.covered.empty();
    const IVec2 low = empty ? first : glm::min(level.low, first);
    const IVec2 high = empty ? last : glm::max(level.high, last);
    if (empty || low != level.low || high != level.high) {
        Level grown{.height = level.height, .low = low, .high = high};
        grown.covered.assign(static_cast<std::size_t>((high.x - low.x + 1) * (high.y - low.y + 1)), false);
        for (int z = level.low.y; z <= level.high.y; ++z) {
            for (int x = level.low.x; x <= level.high.x; ++x) {
                grown.covered[grown.Index({x, z})] = level.Has({x, z});
            }
        }
        level = std::move(grown);
    }
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) level.covered[level.Index({x, z})] = true;
    }
}

void GroundCover::LayUnder(MeshRenderer& plane) {
    plane.cover = *this;
    const MeshPtr whole = plane.mesh;
    const Mat4 toCover = glm::inverse(GetEntity().WorldMatrix()) * plane.GetEntity().WorldMatrix();
    if (!whole || whole->positions.empty() || !whole->uvs.empty() || !KeepsSquaresLevel(toCover)) return;
    const Bounds box = whole->LocalBounds().Transformed(toCover);
    if (box.max.y - box.min.y > kClearance || levels.empty()) return;
    underlay = Underlay{box.min.y, {Flat2(box.min), Flat2(box.max)}};
    layers |= 1u << plane.GetEntity().Layer();

    // Only near the floor can it hide anything.
    IVec2 low = levels.front().low, high = levels.front().high;
    float top = levels.front().height;
    for (const Level& level : levels) {
        low = glm::min(low, level.low);
        high = glm::max(high, level.high);
        top = std::max(top, level.height);
    }
    const float reach = kSightReach * (top - box.min.y);
    const Vec2 first = origin + Vec2(low) * side - reach, last = origin + Vec2(high + 1) * side + reach;
    // Each line runs across the whole plane, so that no corner of a part lies on the side of another.
    const std::vector<float> xs = CutLines(box.min.x, box.max.x, first.x, last.x, origin.x, side);
    const std::vector<float> zs = CutLines(box.min.z, box.max.z, first.y, last.y, origin.y, side);

    plane.mesh = CutAlong(*whole, xs, zs, box.min.y, glm::inverse(toCover));
}

void GroundCover::DropSunken(MeshRenderer& renderer) const {
    if (!underlay || !renderer.mesh || !renderer.mesh->parts.empty()) return;
    const Mesh& whole = *renderer.mesh;
    const Mat4 toCover = glm::inverse(GetEntity().WorldMatrix()) * renderer.GetEntity().WorldMatrix();
    if (whole.LocalBounds().Transformed(toCover).min.y >= underlay->height) return;
    const auto sunken = [&](std::uint32_t vertex) {
        const Vec3 place = toCover * Vec4(whole.positions[vertex], 1);
        const Vec2 across = Flat2(place);
        return place.y < underlay->height - kClearance &&
               glm::all(glm::greaterThan(across, underlay->area.min + kSunkenMargin)) &&
               glm::all(glm::lessThan(across, underlay->area.max - kSunkenMargin));
    };
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
        const auto corners = std::span(whole.indices).subspan(i, 3);
        if (!std::ranges::all_of(corners, sunken)) kept.insert(kept.end(), corners.begin(), corners.end());
    }
    if (kept.size() < whole.indices.size()) renderer.mesh = WithTriangles(whole, kept);
}

GroundCover::Rect GroundCover::Shadow(const Bounds& box, Vec3 eye, float height) {
    Rect rect;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const float along = (height - point.y) / (eye.y - point.y);
        const Vec2 crossing = Flat2(point) + (Flat2(eye) - Flat2(point)) * along;
        rect.min = glm::min(rect.min, crossing);
        rect.max = glm::max(rect.max, crossing);
    }
    return rect;
}

bool GroundCover::Covers(const Level& level, const Rect& rect) const {
    const IVec2 low = Square(rect.min);
    const IVec2 high = glm::max(IVec2(glm::ceil((rect.max - origin) / side)) - 1, low);
    if (glm::any(glm::lessThan(low, level.low)) || glm::any(glm::greaterThan(high, level.high))) return false;
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!level.Has({x, z})) return false;
        }
    }
    return true;
}

bool GroundCover::Hides(const Bounds& box, Vec3 eye) const {
    if (box.IsEmpty()) return false;
    Bounds rest = box;
    if (underlay && box.min.y < underlay->height) {
        if (eye.y <= underlay->height + kClearance) return false;
        Bounds below = box;
        below.max.y = std::min(box.max.y, underlay->height);
        const Rect shadow = Shadow(below, eye, underlay->height);
        const Rect& area = underlay->area;
        if (glm::any(glm::lessThan(shadow.min, area.min)) || glm::any(glm::greaterThan(shadow.max, area.max)))
            return false;
        if (box.max.y <= underlay->height) return true;
        rest.min.y = underlay->height;
    }
    for (const Level& level : levels) {
        if (level.height < rest.max.y + kClearance || level.height + kClearance > eye.y) continue;
        if (Covers(level, Shadow(rest, eye, level.height))) return true;
    }
    return false;
}

std::optional<Vec4> GroundCover::SurfaceClip(const Mesh& mesh, const Mat4& world) const {
    if (!underlay) return std::nullopt;
    const Mat4& toWorld = GetEntity().WorldMatrix();
    const Bounds box = mesh.LocalBounds().Transformed(glm::inverse(toWorld) * world);
    if (box.min.y >= underlay->height - kClearance || box.max.y <= underlay->height ||
        glm::any(glm::lessThan(Flat2(box.min), underlay->area.min + kSunkenMargin)) ||
        glm::any(glm::greaterThan(Flat2(box.max), underlay->area.max - kSunkenMargin)))
        return std::nullopt;
    // A hair under the surface, so that what lies in it stays whole.
    const Vec3 point = toWorld * Vec4(0, underlay->height - kClearance, 0, 1);
    const Vec3 up = Normalized(glm::transpose(glm::inverse(glm::mat3(toWorld))) * kUp);
    return Vec4(up, -glm::dot(up, point));
}

bool GroundCover::Trim(MeshDraw& draw, const DrawList& list) const {
    if (list.eye.orthographic || (list.layerMask & layers) != layers) return true;
    draw.clip = SurfaceClip(*draw.mesh, draw.world);
    const Mat4 fromWorld = glm::inverse(GetEntity().WorldMatrix());
    const Vec3 eye = fromWorld * Vec4(list.eye.position, 1);
    const Mat4 toCover = fromWorld * draw.world;
    const Mesh& mesh = *draw.mesh;
    if (mesh.parts.empty()) return !Hides(mesh.LocalBounds().Transformed(toCover), eye);

    // In the mesh's own space, so that a part's bounds are tested as they are.
    const Frustum frustum(list.eye.viewProjection * draw.world);
    std::vector<const MeshPart*> shown;
    const std::vector<Bounds>& runs = mesh.PartRuns();
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // A run wholly outside the picture has every part outside it, and one wholly inside every part inside it.
        if (!frustum.Touches(runs[run])) continue;
        const bool inside = frustum.Holds(runs[run]);
        const std::size_t first = run * Mesh::kPartsPerRun;
        for (std::size_t i = first; i < std::min(first + Mesh::kPartsPerRun, mesh.parts.size()); ++i) {
            const MeshPart& part = mesh.parts[i];
            const bool seen = inside ? !part.bounds.IsEmpty() : frustum.Touches(part.bounds);
            if (seen && !Hides(part.bounds.Transformed(toCover), eye)) shown.push_back(&part);
        }
    }
    if (shown.size() == mesh.parts.size()) return true;
    if (shown.empty()) return false;
    auto chosen = std::make_shared<std::vector<std::uint32_t>>();
    for (const MeshPart* part : shown) {
        const auto from = mesh.indices.begin() + part->first;
        chosen->insert(chosen->end(), from, from + part->count);
    }
    draw.chosen = std::move(chosen);
    return true;
}

}  // namespace ember
