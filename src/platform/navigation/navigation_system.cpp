/*
 * Keeps the meshes by handle and runs one Detour crowd on the newest of them. Adding a mesh, or
 * removing the one in use, rebuilds the crowd and seats the members again. The list of members
 * outlives each crowd, while a seat is an index into the current one and is -1 without a place.
 * Each update lets the members prepare, steps the crowd, then lets those with a seat take the
 * result. The query always follows the crowd's mesh, so a missing crowd means that there is
 * nothing to search.
 */
#include "platform/navigation/navigation_system.h"

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr int kSeats = 512;
constexpr float kWidestAgent = 1.5f;
constexpr int kSearchNodes = 16384;
constexpr int kLongestRoute = 2048;
constexpr float kLongestSlide = 2;

}  // namespace

NavigationSystem::NavigationSystem() {
    World::Attach(Phase::Navigation, [this] { Update(); });
}

Navigation::MeshHandle NavigationSystem::AddMesh(DetourMesh mesh) {
    if (!mesh) return 0;
    meshes.emplace(++lastHandle, std::move(mesh));
    Rebind();
    return lastHandle;
}

void NavigationSystem::RemoveMesh(Navigation::MeshHandle handle) {
    // Handles only grow, so the last entry of the map is the newest mesh. This has to be asked
    // before the entry is taken out.
    const bool inUse = !meshes.empty() && meshes.rbegin()->first == handle;
    const auto removed = meshes.extract(handle);  // Lives until the crowd has let go of it.
    if (inUse) Rebind();
}

void NavigationSystem::Rebind() {
    // Goes first, because giving up a seat still calls the old crowd.
    for (CrowdMember* member : members) Unseat(*member);
    crowd.reset();
    if (meshes.empty()) return;
    dtNavMesh* mesh = meshes.rbegin()->second.get();
    query->init(mesh, kSearchNodes);
    crowd.reset(dtAllocCrowd());
    crowd->init(kSeats, kWidestAgent, mesh);

    // The coarsest sampling: a hundred monsters jostle either way.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Seat leaves the avoidance type at 0, so this set serves the members.
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (CrowdMember* member : members) Seat(*member, member->Position());
}

std::optional<NavigationSystem::Spot> NavigationSystem::Nearest(Vec3 point, float maxDistance) const {
    if (!crowd) return std::nullopt;
    // Nearly every point is on the mesh already, and a small search is much cheaper.
    for (const float reach : {std::min(maxDistance, 1.0f), maxDistance}) {
        const Vec3 extents(reach);
        Spot spot{};
        query->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        // The search covers a box, whose corners lie farther off than the reach: at a reach of 1,
        // up to about 1.73. The distance check trims it to a ball.
        if (spot.polygon != 0 && Distance(spot.point, point) <= reach) return spot;
    }
    return std::nullopt;
}

NavigationSystem::Route NavigationSystem::FindRoute(const Spot& from, Vec3 to) const {
    Route route;
    const auto goal = Nearest(to, kSnapDistance);
    if (!goal) return route;
    dtPolyRef polygons[kLongestRoute];
    int count = 0;
    query->findPath(from.polygon, goal->polygon, &from.point.x, &goal->point.x, &filter, polygons, &count,
                    kLongestRoute);
    if (count == 0) return route;
    route.polygons.assign(polygons, polygons + count);
    // A goal that cannot be reached, or a route cut off at 2048 polygons, ends on some other
    // polygon and counts as partial.
    route.status = route.polygons.back() == goal->polygon ? PathStatus::Complete : PathStatus::Partial;
    // For a partial route the end becomes the point of its last polygon that is closest to the
    // goal.
    query->closestPointOnPoly(route.polygons.back(), &goal->point.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vec3> NavigationSystem::Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) const {
    // Room for both ends and a corner for each polygon. Detour writes plain floats, so the vectors
    // must lie in memory as three floats in a row.
    std::vector<Vec3> corners(count + 2);
    int found = 0;
    query->findStraightPath(&from.x, &to.x, polygons, count, &corners[0].x, nullptr, nullptr, &found, count + 2);
    corners.resize(found);
    return corners;
}

void NavigationSystem::Join(CrowdMember& member) {
    // Listed even if no seat is found, so that the next rebuild tries again. The list holds bare
    // pointers, so a member must leave before it is destroyed.
    members.push_back(&member);
    if (member.seat < 0) Seat(member, member.Position());
}

void NavigationSystem::Leave(CrowdMember& member) {
    Unseat(member);
    std::erase(members, &member);
}

bool NavigationSystem::Seat(CrowdMember& member, Vec3 point) {
    Unseat(member);
    member.lastPosition = member.Position();
    const auto spot = Nearest(point, kSnapDistance);
    if (!spot) return false;
    dtCrowdAgentParams params{};
    // The crowd is set up for agents no wider than this, so larger ones are cut down to it.
    params.radius = std::min(member.radius * member.GetEntity().WorldScale().x, kWidestAgent);
    params.height = member.height;
    params.collisionQueryRange = params.radius * 2 + 2;
    params.pathOptimizationRange = 15;
    // Gives -1 when all 512 seats are taken.
    member.seat = crowd->addAgent(&spot->point.x, &params);
    return member.seat >= 0;
}

void NavigationSystem::Unseat(CrowdMember& member) {
    if (member.seat < 0) return;
    // The seat is already -1 when LeftCrowd runs.
    crowd->removeAgent(std::exchange(member.seat, -1));
    member.LeftCrowd();
}

void NavigationSystem::MoveTo(CrowdMember& member, Vec3 point) {
    if (member.seat < 0 || Distance(Flat(point), Flat(member.lastPosition)) > kLongestSlide) {
        // Taking a new seat drops the old one with its corridor, and LeftCrowd is told.
        Seat(member, point);
        return;
    }
    dtCrowdAgent& agent = AgentAt(member.seat);
    agent.corridor.movePosition(&point.x, query.get(), &filter);
    // The crowd keeps its own copy of the position beside the corridor's, and both must agree
    // before the next update.
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
    member.lastPosition = member.Position();
}

void NavigationSystem::Update() {
    const float seconds = Time::Delta();
    if (!crowd || seconds <= 0) return;
    // Members without a seat are called too. The hooks must not join or leave, since that would
    // change the list under the loop.
    for (CrowdMember* member : members) member->BeforeCrowd(seconds);
    crowd->update(seconds, nullptr);
    for (CrowdMember* member : members)
        if (member->seat >= 0) member->AfterCrowd(seconds);
}

}  // namespace ember
