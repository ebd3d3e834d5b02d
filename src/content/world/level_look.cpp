/*
 * Turns the JSON of a level's look into colours, fog and painted surfaces. Reading a look resolves
 * each surface role to a texture slot through a global cache, so looks that name the same surface
 * can share one texture, and props later ask by role. The fog takes effect through a component on
 * the entity it is given, which writes to the global lighting when enabled.
 */
#include "content/world/level_look.h"

#include "content/world/surface_painter.h"
#include "platform/core/assets.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

class Atmosphere : public Component {
public:
    Atmosphere(Color fog, float depth) : fog(fog), depth(depth) {}

    void OnEnable() override {
        Lighting& lighting = Global<Lighting>();
        lighting.fog = fog;
        lighting.fogTop = -0.2f;
        lighting.fogBottom = -depth;
        if (Camera* camera = Camera::Main()) camera->background = fog;
    }

private:
    Color fog;
    float depth;
};

struct Surfaces {
    Json recipes = LoadAsset("dungeons/surfaces.json");
    std::map<std::string, TextureSlot> loaded;
};

}  // namespace

TextureSlot LoadSurface(const Json& name) {
    Surfaces& surfaces = Global<Surfaces>();
    // The lookup adds an empty slot for a new name, so the texture, not the entry, tells whether
    // the surface is loaded.
    TextureSlot& slot = surfaces.loaded[name.AsString()];
    if (slot.texture) return slot;
    if (!surfaces.recipes.Has(name.AsString())) name.Fail("is not in dungeons/surfaces.json");

    const SurfaceRecipe recipe = SurfaceRecipe::Read(surfaces.recipes[name.AsString()]);
    const int pixels = SurfacePixels(recipe);
    // The recipe is captured by value because the painting can run after this function has
    // returned.
    slot.texture = std::make_shared<Texture>(
        name.AsString(), pixels, pixels, [recipe] { return PaintSurface(recipe); },
        TextureOptions{.repeats = true, .mipmaps = true});
    // Repeats per metre: a recipe 4 m wide gives 0.25.
    slot.scale = Vec2(1 / recipe.metres);
    return slot;
}

LevelLook::LevelLook(const Json& look)
    : ambient(look["ambient"].AsColor()),
      lamp(look["lamp"].AsColor()),
      cloth(look["cloth"].AsColor()),
      fog(look["fog"].AsColor()),
      fogDepth(look.Get("fogDepth", 5.0f)),
      flame(look.Get("flame", "flames/fire")) {
    look.AllowKeys({"ambient", "lamp", "cloth", "fog", "fogDepth", "flame", "surfaces"});
    for (const auto& [role, name] : look["surfaces"].Members()) surfaces[role] = LoadSurface(name);
}

const TextureSlot& LevelLook::Surface(const Json& role) const {
    const auto found = surfaces.find(role.AsString());
    if (found == surfaces.end()) role.Fail("is not among the surfaces of this level's look");
    return found->second;
}

void LevelLook::AddAtmosphere(Entity& root) const {
    root.Add<Atmosphere>(fog, fogDepth);
}

}  // namespace ember
