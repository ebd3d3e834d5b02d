/*
 * Turns boxes and triangle meshes into a Detour navigation mesh. The sources are rasterised into
 * cells, the insides of solid boxes are blocked and the edges are drawn in by the agent's radius.
 * Recast then makes regions, contours, polygons and a detail mesh, each from the stage before, and
 * ToDetour packs the result. A stage that fails, or a result without polygons, gives a null mesh.
 * The Recast objects last no longer than the build.
 */
#include "platform/navigation/mesh_builder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace ember {
namespace {

constexpr float kCellHeight = 0.05f;
// Detour takes no more than six.
constexpr int kCornersPerPolygon = 6;
// This one is in world units and is divided by the cell size when used, while the error below is
// already in cells.
constexpr float kLongestEdge = 12;
constexpr float kEdgeErrorCells = 1.3f;
// Areas are in square world units and become counts of cells: with cells of 0.2, an area of 4 is
// about 100 cells.
constexpr float kSmallestIslandArea = 4;
constexpr float kMergedRegionArea = 36;
constexpr float kDetailSpacing = 2;
constexpr float kDetailError = 0.08f;

// The deleter is a plain function pointer, so it must be given along with the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Vec3 BoxCorner(const NavSource& box, int corner) {
    // The bits 1, 2 and 4 of `corner` pick the upper side in x, y and z: corner 5 is +x, -y, +z.
    const Vec3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
    return Vec3(box.matrix * Vec4(side * box.boxSize, 1));
}

// Calls `take` with the corners of every triangle, in world space.
template <class Take>
void ForEachTriangle(const NavSource& source, Take take) {
    if (source.indices.empty()) {
        // Neighbouring corners in a row differ by one bit, so each row goes round its face. The
        // winding is not the same for all faces, which is why the slope test uses the absolute
        // value of the normal's y.
        constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& face : kFaces) {
            take(BoxCorner(source, face[0]), BoxCorner(source, face[1]), BoxCorner(source, face[2]));
            take(BoxCorner(source, face[0]), BoxCorner(source, face[2]), BoxCorner(source, face[3]));
        }
    }
    const auto corner = [&](size_t at) {
        return Vec3(source.matrix * Vec4(source.vertices.at(source.indices[at]), 1));
    };
    // Indices left over after the last full triple are ignored. For a box the list is empty and
    // nothing runs here.
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) take(corner(i), corner(i + 1), corner(i + 2));
}

Bounds BuildBounds(const std::vector<NavSource>& sources, Bounds limit, const NavBuildSettings& settings) {
    Bounds bounds;
    for (const NavSource& source : sources) {
        ForEachTriangle(source, [&](Vec3 a, Vec3 b, Vec3 c) {
            for (const Vec3& point : {a, b, c}) bounds.Include(point);
        });
    }
    // An empty limit means none, and height is never limited. If the limit misses the sources, min
    // passes max and FindWalkableCells finds no grid to build.
    if (!limit.IsEmpty()) {
        for (const int axis : {0, 2}) {
            bounds.min[axis] = std::max(bounds.min[axis], limit.min[axis]);
            bounds.max[axis] = std::min(bounds.max[axis], limit.max[axis]);
        }
    }
    // Floors at round heights then lie in the middle of a cell, where rounding cannot make them uneven.
    bounds.min.y = std::floor(bounds.min.y) - 1 - kCellHeight / 2;
    // Leaves headroom for an agent on the highest floor.
    bounds.max.y += settings.agentHeight;
    return bounds;
}

// Recast sees only a box's faces, so the floor inside a large one would count as a room.
void FillUprightBox(rcContext& context, const NavSource& box, float maxClimb, rcCompactHeightfield& field) {
    // Leaves out meshes, and boxes that lean by more than about 2.6 degrees.
    if (!box.indices.empty() || Normalized(Vec3(box.matrix[1])).y < 0.999f) return;
    const Vec3 outline[] = {BoxCorner(box, 0), BoxCorner(box, 1), BoxCorner(box, 5), BoxCorner(box, 4)};
    // Lowering both ends keeps the top walkable and takes in a floor just under the box. With a
    // climb of 0.4, a box from 0 to 3 blocks floors from -0.4 to 2.6.
    const float bottom = outline[0].y - maxClimb, top = BoxCorner(box, 2).y - maxClimb;
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, bottom, top, RC_NULL_AREA, field);
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const std::vector<NavSource>& sources,
                                              const Bounds& bounds, const NavBuildSettings& settings) {
    // Headroom rounds up so that no ceiling is too low: 1.73 needs 35 cells. The climb goes to the
    // nearest cell, so 0.42 is 8.
    const int height = ToInt(std::ceil(settings.agentHeight / kCellHeight)),
              climb = RoundToInt(settings.maxClimb / kCellHeight);
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, settings.cellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (width <= 0 || depth <= 0 ||
        !rcCreateHeightfield(&context, *solid, width, depth, &bounds.min.x, &bounds.max.x, settings.cellSize,
                             kCellHeight))
        return {nullptr, nullptr};

    const float steepest = std::cos(settings.maxSlope * kDegToRad);
    for (const NavSource& source : sources) {
        ForEachTriangle(source, [&](Vec3 a, Vec3 b, Vec3 c) {
            // Triangles that are too steep or not walkable are still rasterised, so that they
            // stand in the way.
            const bool walkable = source.walkable && std::abs(Normalized(glm::cross(b - a, c - a)).y) >= steepest;
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, climb);
        });
    }
    // This must come before the headroom filter, as it makes low obstacles walkable again, even
    // where a ceiling is too close.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *open)) return {nullptr, nullptr};
    // In a walkable box no taller than the agent, the headroom filter has already removed the
    // floor. Blocking comes before erosion, so that agents keep their radius from these boxes too.
    for (const NavSource& source : sources)
        if (!source.walkable || Length(Vec3(source.matrix[1])) * source.boxSize.y > settings.agentHeight)
            FillUprightBox(context, source, settings.maxClimb, *open);
    // Afterwards the agent can be treated as a point. A radius of 0.5 with cells of 0.2 takes off
    // 3 cells.
    rcErodeWalkableArea(&context, ToInt(std::ceil(settings.agentRadius / settings.cellSize)), *open);
    return open;
}

DetourMesh ToDetour(rcPolyMesh& polygons, rcPolyMeshDetail& detail, const NavBuildSettings& settings) {
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Recast rounds a floor up to its cell's top, and lifts the detail mesh by one more cell.
    polygons.bmin[1] -= kCellHeight / 2;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= kCellHeight * 1.5f;

    // The parameters only point into the Recast meshes; dtCreateNavMeshData copies what it needs
    // into `data`.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // Once init succeeds the mesh owns `data` and frees it with the tile. Until then it is freed
    // here, and dtFree accepts the null left when nothing was created.
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        mesh.reset();
    }
    return mesh;
}

}  // namespace

DetourMesh BuildDetourMesh(const std::vector<NavSource>& sources, Bounds bounds, const NavBuildSettings& settings) {
    if (sources.empty()) return {nullptr, nullptr};
    rcContext context(false);
    const auto cells = FindWalkableCells(context, sources, BuildBounds(sources, bounds, settings), settings);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const float cell = settings.cellSize;
    // The order is fixed, since each step reads what the one before has written, and the chain
    // stops at the first failure.
    const bool built = cells && rcBuildDistanceField(&context, *cells) &&
                       rcBuildRegions(&context, *cells, 0, ToInt(kSmallestIslandArea / (cell * cell)),
                                      ToInt(kMergedRegionArea / (cell * cell))) &&
                       rcBuildContours(&context, *cells, kEdgeErrorCells, ToInt(kLongestEdge / cell), *contours) &&
                       rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) && polygons->npolys > 0 &&
                       rcBuildPolyMeshDetail(&context, *polygons, *cells, kDetailSpacing, kDetailError, *detail);
    return built ? ToDetour(*polygons, *detail, settings) : DetourMesh(nullptr, nullptr);
}

}  // namespace ember
