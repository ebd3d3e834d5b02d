#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The 32 named layers and which of them meet, from assets/layers.json. Layer 0 is "Default".
namespace ember {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

// An unknown name is a logged error and gives 0.
int LayerIndex(std::string_view name);
const std::string& LayerName(int layer);
LayerMask MaskOf(std::initializer_list<std::string_view> names);
// The layers whose colliders meet those of this one.
LayerMask LayersMetBy(int layer);

}  // namespace ember
