#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

// Something to walk on or around: a box centred on the matrix's origin or, when it has any, triangles.
struct NavSource {
    Mat4 matrix{1};
    Vec3 boxSize{0};
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    bool walkable = true;  // False keeps agents off its top as well.
};

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.25f;
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  // From the start to as near the goal as can be reached.
};

// Agents and queries use the mesh that was added last.
namespace Navigation {

// 0 stands for no mesh.
using MeshHandle = int;

// Builds a mesh and makes it usable at once. Empty bounds mean those of the sources.
// Gives 0 when nothing in them can be walked on.
MeshHandle AddMesh(const std::vector<NavSource>& sources, Bounds bounds = {}, const NavBuildSettings& settings = {});
void RemoveMesh(MeshHandle handle);
bool HasMesh();
// The solid box and mesh colliders that are switched on at and below an entity; walls and cover are not walkable.
std::vector<NavSource> SourcesBelow(Entity& root);

// The nearest point of the mesh, if there is one that near.
std::optional<Vec3> Sample(Vec3 point, float maxDistance);
NavPath FindPath(Vec3 from, Vec3 to);
// For the dev tool's census: the meshes held, and the agents that have joined the crowd.
int MeshCount();
int AgentCount();

}  // namespace Navigation

// Keeps a mesh of SourcesBelow(its entity) for as long as it is switched on.
class NavSurface : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Navigation::MeshHandle mesh = 0;
};

}  // namespace ember
