/*
 * Puts plain functions in front of the one NavigationSystem, which holds the meshes and the crowd.
 * SourcesBelow turns colliders into build sources, AddMesh builds a mesh from them and hands it
 * over, and the handle it gives back is what later removes that mesh. Queries first snap their
 * points to the mesh in use and then search it. NavSurface ties one mesh to the time its component
 * is switched on.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace Navigation {

MeshHandle AddMesh(const std::vector<NavSource>& sources, Bounds bounds, const NavBuildSettings& settings) {
    return Global<NavigationSystem>().AddMesh(BuildDetourMesh(sources, bounds, settings));
}

void RemoveMesh(MeshHandle handle) {
    Global<NavigationSystem>().RemoveMesh(handle);
}
bool HasMesh() {
    return Global<NavigationSystem>().HasMesh();
}

int MeshCount() {
    return static_cast<int>(Global<NavigationSystem>().MeshCount());
}

int AgentCount() {
    return static_cast<int>(Global<NavigationSystem>().MemberCount());
}

std::vector<NavSource> SourcesBelow(Entity& root) {
    std::vector<NavSource> sources;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        // The mesh is a snapshot of where things stand now, so a collider with a Body on or above
        // it, which may move, is left out.
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody()) continue;
        const Entity& entity = collider->GetEntity();
        // The centre is applied before the entity's matrix, so it turns and scales with the
        // entity.
        NavSource source{.matrix = entity.WorldMatrix() * ComposeMatrix(collider->Center(), kNoRotation, kOne),
                         .walkable = !entity.IsOnLayer("Wall") && !entity.IsOnLayer("Cover")};
        if (const auto box = collider.As<BoxCollider>()) {
            source.boxSize = box->Size();
        } else if (const auto mesh = collider.As<MeshCollider>()) {
            source.vertices = mesh->Vertices();
            source.indices = mesh->Indices();
        } else {
            // Spheres and capsules leave no mark on the mesh.
            continue;
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

std::optional<Vec3> Sample(Vec3 point, float maxDistance) {
    const auto spot = Global<NavigationSystem>().Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    const NavigationSystem& system = Global<NavigationSystem>();
    // The path begins at the snapped point, which may be up to 12 away from the one asked for.
    const auto start = system.Nearest(from, NavigationSystem::kSnapDistance);
    if (!start) return {};
    const auto route = system.FindRoute(*start, to);
    if (route.status == PathStatus::Invalid) return {};
    return {route.status,
            system.Corners(start->point, route.end, route.polygons.data(), static_cast<int>(route.polygons.size()))};
}

}  // namespace Navigation

void NavSurface::OnEnable() {
    mesh = Navigation::AddMesh(Navigation::SourcesBelow(GetEntity()));
}
void NavSurface::OnDisable() {
    // Handles start at 1, so the 0 left behind makes a repeated call remove nothing.
    Navigation::RemoveMesh(std::exchange(mesh, 0));
}

}  // namespace ember
