#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/navigation/mesh_builder.h"
#include "platform/navigation/nav_agent.h"

namespace ember {

// The meshes, and the crowd that walks on the newest. Internal to navigation.
class NavigationSystem {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };
    struct Route {
        PathStatus status = PathStatus::Invalid;
        std::vector<dtPolyRef> polygons;
        Vec3 end{0};
    };
    // How far from the mesh an agent or its goal may be and still be put on it.
    static constexpr float kSnapDistance = 12;

    NavigationSystem();

    Navigation::MeshHandle AddMesh(DetourMesh mesh);
    void RemoveMesh(Navigation::MeshHandle handle);
    bool HasMesh() const { return crowd != nullptr; }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    // Searched at once: the crowd's own queue takes many frames over long paths.
    Route FindRoute(const Spot& from, Vec3 to) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) const;

    void Join(CrowdMember& member);
    void Leave(CrowdMember& member);
    // Gives the member a seat at the mesh's nearest point, if there is one.
    bool Seat(CrowdMember& member, Vec3 point);
    void Unseat(CrowdMember& member);
    dtCrowdAgent& AgentAt(int seat) { return *crowd->getEditableAgent(seat); }
    // Slides along the mesh, or leaps when the point is far.
    void MoveTo(CrowdMember& member, Vec3 point);

    size_t MeshCount() const { return meshes.size(); }
    size_t MemberCount() const { return members.size(); }

private:
    void Rebind();
    void Update();

    std::map<Navigation::MeshHandle, DetourMesh> meshes;
    Navigation::MeshHandle lastHandle = 0;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;
    std::vector<CrowdMember*> members;
};

}  // namespace ember
