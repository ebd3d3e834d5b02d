#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace ember {

using DetourMesh = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

// Null when nothing can be walked on.
DetourMesh BuildDetourMesh(const std::vector<NavSource>& sources, Bounds bounds, const NavBuildSettings& settings);

}  // namespace ember
