#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace ember {

struct TerrainLayer {
    TexturePtr diffuse;
    float tileMetres = 12;
};

// A square height field that reaches from its entity's position along +X and +Z. It is not drawn itself: convert it.
class Terrain : public Component {
public:
    struct Sample {
        float height = 0;
        Vec4 weights{1, 0, 0, 0};  // of the layers
        float shade = 1;
    };

    // Flattens it to `samplesPerSide` squared samples, evenly spread from edge to edge.
    void Reset(float sideMetres, int samplesPerSide);

    float Side() const { return side; }
    int Resolution() const { return resolution; }
    Sample& At(int x, int z) { return samples[z * resolution + x]; }
    const Sample& At(int x, int z) const { return samples[z * resolution + x]; }
    // Between the samples; `uv` runs from 0 to 1 over the terrain and is clamped.
    Sample Interpolate(Vec2 uv) const;

    std::vector<TerrainLayer> layers;  // at most four

private:
    float side = 0;
    int resolution = 0;
    std::vector<Sample> samples;
};

struct TerrainConvertInfo {
    glm::ivec2 chunks{1, 1};
    glm::ivec2 vertices{2, 2};  // per chunk
};

struct TerrainLayerInfo {
    int usedTexturesCount = 0;
    std::vector<TexturePtr> diffuse;
    std::vector<Vec2> uvScales;  // repeats over the whole terrain
};

// One mesh per chunk, in the terrain's own space, with uvs from 0 to 1 over the whole. None for an empty terrain.
std::vector<MeshPtr> ConvertTerrain(const Terrain& terrain, const TerrainConvertInfo& info);
// The layers' weights, a texel for each sample, in the texture's bytes; empty for an empty terrain.
Bitmap LayerWeights(const Terrain& terrain);
// The layers' weights as a texture; none for an empty terrain.
std::vector<TexturePtr> ExtractSplatMaps(const Terrain& terrain);

// Part of a chunk whose pixels read only the layers it names: a software rasteriser pays for every texture a pixel
// reads, whatever its weight there.
struct TerrainPiece {
    MeshPtr mesh;
    unsigned layers = 0;  // bit i: layer i may weigh something there
    bool whole = false;   // one layer, weighing all of every pixel, so that the weights need not be read
};

// The chunk's triangles grouped by the layers that weigh anything where they may read the weights (`LayerWeights`,
// filtered between texel centres), each group with its own corners; in the order of the groups' first triangles.
std::vector<TerrainPiece> SplitByLayers(const Mesh& chunk, const Bitmap& weights);
TerrainLayerInfo ExtractLayerInfo(const Terrain& terrain);

}  // namespace ember
