/*
 * Reads the layer names and the pairs that meet from a JSON asset, once, and answers lookups from
 * that table. A layer is an index from 0 to 31, and a set of layers is a mask with one bit for
 * each index.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace ember {
namespace {

constexpr int kLayerCount = 32;

struct LayerTable {
    std::array<std::string, kLayerCount> names;
    std::array<LayerMask, kLayerCount> meets{};
};

LayerTable ReadLayers() {
    const Json file = LoadAsset("layers.json");
    LayerTable table;
    for (const auto& [name, layer] : file.Members()) {
        layer.AllowKeys({"index", "meets"});
        const int index = layer["index"].AsInt();
        if (index < 0 || index >= kLayerCount || !table.names[index].empty())
            layer["index"].Fail("taken, or not 0 to 31");
        table.names[index] = name;
    }
    // A second pass, after the first has checked the range of the indexes that serve as shifts
    // here.
    for (const auto& [name, layer] : file.Members()) {
        for (const Json& other : layer["meets"].Items()) {
            const int a = layer["index"].AsInt(), b = file[other.AsString()]["index"].AsInt();
            // Set both ways, so one mention is enough: layer 2 naming 5 sets bit 5 in meets[2] and
            // bit 2 in meets[5].
            table.meets[a] |= 1u << b;
            table.meets[b] |= 1u << a;
        }
    }
    return table;
}

const LayerTable& Layers() {
    // Loaded on first use and kept until the program ends.
    static const LayerTable table = ReadLayers();
    return table;
}

}  // namespace

int LayerIndex(std::string_view name) {
    const auto& names = Layers().names;
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    Log::Error("assets/layers.json has no layer \"{}\"", name);
    return 0;
}

const std::string& LayerName(int layer) {
    // Throws std::out_of_range for an index outside 0 to 31.
    return Layers().names.at(layer);
}
LayerMask LayersMetBy(int layer) {
    return Layers().meets.at(layer);
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Indexes 1 and 4 give 2 | 16 = 18; no names give 0.
    for (const std::string_view name : names) mask |= 1u << LayerIndex(name);
    return mask;
}

}  // namespace ember
