/*
 * Decides whether a camera's picture has to be drawn again by hashing what goes into it and
 * comparing that with what was kept for the camera's target. Lighting, view, lights, meshes and
 * effect batches go into one fingerprint. How often the textures shown were themselves drawn into
 * is summed apart, so that such changes can be taken up at a slower pace. Changes updates its
 * record as it answers, so it expects one call per target and frame.
 */
#include "platform/render/picture_memo.h"

#include <cstring>
#include <span>
#include <type_traits>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace ember {
namespace {

// Whole arrays are hashed as bytes, so they must have no padding whose bytes are anyone's guess.
static_assert(sizeof(EffectVertex) == 8 * sizeof(float));
static_assert(sizeof(LightDraw) == 10 * sizeof(float));

// 64-bit FNV-1a.
constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Gathers the hash in `value` and the drawings of textures in `shown`. The order of the calls
// matters, since each byte is mixed into the result of those before it.
class Fingerprint {
public:
    // Plain values: numbers and vectors of floats. A pointer says nothing of what it points to.
    template <class T>
    requires(std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>) void Add(const T& value) {
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        // The length goes in first, so that moving an element from the end of one array to the
        // start of the next changes the hash.
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    // Meshes and textures by their identity, never by their address: a new one may lie where a gone one lay. The
    // picture that a texture holds, if a camera draws into it, is counted apart (`shown`).
    void Add(const Mesh* mesh) { Add(mesh ? mesh->Identity() : std::uint64_t{0}); }
    void Add(const Texture* texture) {
        Add(texture ? texture->Identity() : std::uint64_t{0});
        // Kept out of `value`, so a texture that was drawn into does not by itself count as a
        // changed list. A texture used twice is summed twice, which does no harm to a comparison
        // of sums.
        if (texture) shown += texture->Drawings();
    }
    void Add(const TextureSlot& slot) {
        Add(slot.texture.get());
        Add(slot.scale);
        Add(slot.offset);
    }
    void Add(const Material& material);
    void Add(const MeshDraw& draw);
    void Add(const Lighting& lighting);

    std::uint64_t value = kFnvOffsetBasis;
    std::uint64_t shown = 0;

private:
    void AddBytes(const void* bytes, std::size_t count) {
        const auto* byte = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < count; ++i) value = (value ^ byte[i]) * kFnvPrime;
    }
};

// Goes by the material's values, so an edit made in place is noticed. A field left out here could
// change without the picture being drawn again.
void Fingerprint::Add(const Material& material) {
    Add(material.shader);
    for (const TextureSlot* slot : {&material.main, &material.dissolve, &material.control}) Add(*slot);
    for (const TextureSlot& slot : material.splats) Add(slot);
    for (const Color& color : {material.color, material.tint, material.rimColor, material.hitColor,
                               material.dissolveGlow, material.silhouette})
        Add(color);
    for (float figure :
         {material.rimPower, material.alpha, material.dissolvePower, material.dissolveThickness, material.hitStrength})
        Add(figure);
    Add(material.seenThroughWalls);
    Add(material.foe);
}

// The world matrix and each bone go in, so any movement of a mesh gives another fingerprint.
void Fingerprint::Add(const MeshDraw& draw) {
    Add(draw.mesh);
    Add(draw.crowd);
    Add(*draw.material);
    Add(draw.world);
    AddAll(draw.bones);
    // The triangles are chosen afresh each frame and never changed after, so they count by what they hold.
    Add(draw.chosen != nullptr);
    if (draw.chosen) AddAll(std::span<const std::uint32_t>(*draw.chosen));
}

void Fingerprint::Add(const Lighting& lighting) {
    for (const Color& color :
         {lighting.ambient, lighting.sky, lighting.ground, lighting.sun, lighting.rim, lighting.fog})
        Add(color);
    Add(lighting.towardsSun);
    for (float figure : {lighting.vignette, lighting.fogTop, lighting.fogBottom}) Add(figure);
}

}  // namespace

// Answers false when the content is the same, no shown texture is due, and the camera either
// clears its picture or has settled.
bool PictureMemo::Changes(const Camera& camera, const DrawList& list, const Lighting& lighting) {
    Fingerprint print;
    print.Add(camera.PixelSize());
    print.Add(camera.clears);
    print.Add(camera.background);
    print.Add(lighting);
    print.Add(list.eye.viewProjection);
    print.Add(list.eye.position);
    print.Add(list.layerMask);
    print.Add(list.coarseHeight);
    print.AddAll(std::span<const LightDraw>(list.lights));
    print.Add(list.meshes.size());
    for (const MeshDraw& draw : list.meshes) print.Add(draw);
    print.Add(list.batches.size());
    for (const EffectBatch& batch : list.batches) {
        print.Add(batch.stage);
        print.Add(static_cast<const Texture*>(batch.texture));
        print.Add(batch.givesWay);
        print.AddAll(std::span<const EffectVertex>(batch.vertices));
        print.AddAll(std::span<const std::uint32_t>(batch.indices));
    }

    // Drops the records of targets that are gone, which would otherwise pile up.
    std::erase_if(kept, [](const auto& entry) { return entry.first.expired(); });
    Kept& last = kept[camera.target];
    // Counted before the test, so the call after a drawing sees 1 and the third sees 3.
    ++last.age;
    // A new record has no repeats, so its first picture is drawn whatever the fingerprint.
    const bool same = last.repeats > 0 && last.fingerprint == print.value;
    const bool shownChanges = print.shown != last.shownLastFrame;
    // True when the sum changed in this call and the one before, which tells a steady stream from
    // a single change.
    const bool shownStreams = shownChanges && last.shownChangedLastFrame;
    // Both are stored before the early return, so skipped frames count in recognising a stream.
    last.shownLastFrame = print.shown;
    last.shownChangedLastFrame = shownChanges;
    // A stream drawn at frame 10 is passed over at 11 and 12 and taken up at 13. Once it rests,
    // `shownStreams` is false and the last change is taken up at once.
    const bool takesUpShown = print.shown != last.shownWhenDrawn && (!shownStreams || last.age >= kShownEvery);
    if (same && !takesUpShown && (camera.clears || last.repeats >= kSettlingDraws)) return false;
    last.fingerprint = print.value;
    // Other content starts the count again at 1, so a picture that is not cleared gets its full
    // run of settling draws.
    last.repeats = same ? last.repeats + 1 : 1;
    last.shownWhenDrawn = print.shown;
    last.age = 0;
    return true;
}

}  // namespace ember
