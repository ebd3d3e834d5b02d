#pragma once

#include <string_view>

#include "platform/render/mesh.h"

namespace ember {

// The meshes that an effect layer can name, each about a unit wide. None for an unknown name.
//
// Shells, with u running twice around and v downward, fading at their open ends:
//   tube, funnel (widens upward), flare (a low wall that leans out), all from y = 0 to 1; sphere
// Faceted solids: shard (from y = 0 to 1), rock
MeshPtr EffectShape(std::string_view name);

}  // namespace ember
