/*
 * Holds a square grid of samples and turns it into chunk meshes, a bitmap of layer weights and
 * texture settings. Reset sets the size and must come before samples are written or read. Meshes
 * and weights read through Interpolate, with uv running from 0 to 1 over the whole terrain, so
 * their density need not match the samples. SplitByLayers relies on the same uv to find the texels
 * under each triangle of a chunk.
 */
#include "platform/dungeon/terrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace ember {
namespace {

// In texels, well above what a pixel's texture coordinate strays from the triangle's own.
constexpr float kWeightsMargin = 0.05f;

// Blends linearly, so weights that add up to 1 in both samples still do in the result.
Terrain::Sample Mix(const Terrain::Sample& a, const Terrain::Sample& b, float t) {
    return {glm::mix(a.height, b.height, t), glm::mix(a.weights, b.weights, t), glm::mix(a.shade, b.shade, t)};
}

// Compares the heights one sample to either side. With samples 1 metre apart, ground that rises by
// 1 over those 2 metres along X gives (-1, 2, 0) before normalizing.
Vec3 NormalAt(const Terrain& terrain, Vec2 uv) {
    const float step = 1.0f / static_cast<float>(terrain.Resolution() - 1);
    const auto drop = [&](Vec2 along) {
        return terrain.Interpolate(uv - along).height - terrain.Interpolate(uv + along).height;
    };
    return glm::normalize(Vec3(drop({step, 0}), 2 * step * terrain.Side(), drop({0, step})));
}

MeshPtr ConvertChunk(const Terrain& terrain, const TerrainConvertInfo& info, glm::ivec2 chunk) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = fmt::format("Terrain_{}_{}", chunk.x, chunk.y);
    for (int z = 0; z < info.vertices.y; ++z) {
        for (int x = 0; x < info.vertices.x; ++x) {
            // The last column of one chunk and the first of the next get the same uv, (0 + 1) / n
            // and (1 + 0) / n, so their edges meet without a gap.
            const Vec2 uv = (Vec2(chunk) + Vec2(x, z) / Vec2(info.vertices - 1)) / Vec2(info.chunks);
            const Terrain::Sample sample = terrain.Interpolate(uv);
            mesh->positions.emplace_back(uv.x * terrain.Side(), sample.height, uv.y * terrain.Side());
            mesh->normals.push_back(NormalAt(terrain, uv));
            mesh->paint.push_back({sample.shade, sample.shade, sample.shade, 1});
            mesh->uvs.push_back(uv);
            // Each vertex past the first row and column closes the square behind it.
            if (x == 0 || z == 0) continue;
            const auto here = static_cast<std::uint32_t>(z * info.vertices.x + x);
            const auto before = here - static_cast<std::uint32_t>(info.vertices.x);
            // Wound to face up. In a chunk 3 vertices wide, the vertex at (1, 1) has here = 4 and
            // before = 1, which gives the triangles 0, 3, 4 and 0, 4, 1.
            mesh->indices.insert(mesh->indices.end(), {before - 1, here - 1, here, before - 1, here, before});
        }
    }
    return mesh;
}

}  // namespace

void Terrain::Reset(float sideMetres, int samplesPerSide) {
    side = sideMetres;
    resolution = samplesPerSide;
    // Earlier samples are dropped, even when the size stays the same.
    samples.assign(resolution * resolution, {});
}

Terrain::Sample Terrain::Interpolate(Vec2 uv) const {
    const Vec2 point = glm::clamp(uv, 0.0f, 1.0f) * static_cast<float>(resolution - 1);
    // Stops one short of the last sample so that low + 1 exists. With 5 samples, uv 1 gives point
    // 4, low 3 and t = 1, which is exactly the last sample. It needs a resolution of at least 2.
    const glm::ivec2 low = glm::min(glm::ivec2(point), resolution - 2);
    const Vec2 t = point - Vec2(low);
    return Mix(Mix(At(low.x, low.y), At(low.x + 1, low.y), t.x),
               Mix(At(low.x, low.y + 1), At(low.x + 1, low.y + 1), t.x), t.y);
}

std::vector<MeshPtr> ConvertTerrain(const Terrain& terrain, const TerrainConvertInfo& info) {
    std::vector<MeshPtr> meshes;
    // Fewer than two samples or vertices along a side would leave nothing to interpolate, or
    // divide by zero in ConvertChunk.
    if (terrain.Resolution() < 2 || std::min(info.vertices.x, info.vertices.y) < 2) return meshes;
    for (int z = 0; z < info.chunks.y; ++z) {
        for (int x = 0; x < info.chunks.x; ++x) meshes.push_back(ConvertChunk(terrain, info, {x, z}));
    }
    return meshes;
}

// Gives one texel for each sample. At size 4, texel 0 is read at uv 0.125, which is 0.375 of a
// sample in.
Bitmap LayerWeights(const Terrain& terrain) {
    if (terrain.Resolution() < 2) return {};
    const int size = terrain.Resolution();
    Bitmap control(size, size);
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            // A texel's middle lies half a texel in from where the sample of its index stands.
            const Vec4 weights = terrain.Interpolate((Vec2(x, z) + 0.5f) / static_cast<float>(size)).weights;
            control.Set(x, z, {weights.x, weights.y, weights.z, weights.w});
        }
    }
    return control;
}

std::vector<TexturePtr> ExtractSplatMaps(const Terrain& terrain) {
    Bitmap control = LayerWeights(terrain);
    // A terrain too small to interpolate gives an empty bitmap, and so no texture.
    if (control.width == 0) return {};
    return {Texture::FromBitmap(std::move(control))};
}

// Sorts a chunk's triangles into meshes by the set of layers that show in them. Vertices are
// shared within a piece and copied between pieces. The uvs must span the whole bitmap, and each
// texel takes four bytes, one for each layer.
std::vector<TerrainPiece> SplitByLayers(const Mesh& chunk, const Bitmap& weights) {
    std::vector<TerrainPiece> pieces;
    std::vector<std::vector<std::int64_t>> renumbered;  // of each piece, its own vertex for each of the chunk's
    const Vec2 size(weights.width, weights.height);
    for (std::size_t first = 0; first + 2 < chunk.indices.size(); first += 3) {
        Vec2 low(INFINITY), high(-INFINITY);
        for (std::size_t i = first; i < first + 3; ++i) {
            low = glm::min(low, chunk.uvs[chunk.indices[i]]);
            high = glm::max(high, chunk.uvs[chunk.indices[i]]);
        }
        // The texels that filtering between texel centres may read anywhere in the triangle, a little widened, so
        // that rounding where the triangle meets a texel's middle cannot leave one out.
        const glm::ivec2 from(glm::floor(low * size - 0.5f - kWeightsMargin));
        // On a bitmap 8 texels wide, a triangle from uv 0.25 to 0.5 covers texels 1 to 4:
        // floor(1.45) is 1, and floor(3.55) + 1 is 4.
        const glm::ivec2 to = glm::ivec2(glm::floor(high * size - 0.5f + kWeightsMargin)) + 1;
        const glm::ivec2 last(weights.width - 1, weights.height - 1);
        // One mask gathers the layers seen in any texel; the other starts with all four and loses
        // each layer that is below 255 somewhere.
        unsigned layers = 0, full = 0xf;
        for (int z = std::max(from.y, 0); z <= std::min(to.y, last.y); ++z) {
            for (int x = std::max(from.x, 0); x <= std::min(to.x, last.x); ++x) {
                const std::uint8_t* texel = &weights.pixels[4 * (static_cast<std::size_t>(z) * weights.width + x)];
                for (unsigned layer = 0; layer < 4; ++layer) {
                    if (texel[layer] != 0) layers |= 1u << layer;
                    if (texel[layer] != 255) full &= ~(1u << layer);
                }
            }
        }
        // Whole means that what shows is at full weight throughout. Texels of (255, 0, 0, 0) leave
        // both masks at 1; a single (254, 1, 0, 0) makes them 3 and 0.
        const bool whole = full != 0 && layers == full;
        auto found =
            std::ranges::find_if(pieces, [&](const TerrainPiece& p) { return p.layers == layers && p.whole == whole; });
        if (found == pieces.end()) {
            auto mesh = std::make_shared<Mesh>();
            mesh->name = fmt::format("{}_{}{}", chunk.name, layers, whole ? "w" : "");
            found = pieces.insert(pieces.end(), {mesh, layers, whole});
            // Grows together with pieces, so one index serves both lists. -1 marks a vertex not
            // yet copied, which is why the numbers are signed.
            renumbered.emplace_back(chunk.positions.size(), -1);
        }
        const auto piece = found - pieces.begin();
        Mesh& mesh = *found->mesh;
        for (std::size_t i = first; i < first + 3; ++i) {
            const std::uint32_t source = chunk.indices[i];
            std::int64_t& own = renumbered[piece][source];
            if (own < 0) {
                own = static_cast<std::int64_t>(mesh.positions.size());
                mesh.positions.push_back(chunk.positions[source]);
                mesh.normals.push_back(chunk.normals[source]);
                mesh.paint.push_back(chunk.paint[source]);
                mesh.uvs.push_back(chunk.uvs[source]);
            }
            // Corners keep their order, so the triangle still faces the same way.
            mesh.indices.push_back(static_cast<std::uint32_t>(own));
        }
    }
    return pieces;
}

TerrainLayerInfo ExtractLayerInfo(const Terrain& terrain) {
    TerrainLayerInfo info;
    for (const TerrainLayer& layer : terrain.layers) {
        ++info.usedTexturesCount;
        info.diffuse.push_back(layer.diffuse);
        // How often the texture repeats across the terrain: a side of 80 metres with tiles of 4
        // gives 20. tileMetres must not be 0.
        info.uvScales.emplace_back(terrain.Side() / layer.tileMetres);
    }
    return info;
}

}  // namespace ember
