#include "content/world/props.h"

#include <cmath>
#include <optional>

#include "game/temp_collider.h"
#include "game/vertex_color_point_light.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kGroundThickness = 1;
// Even low walls are this high to physics, so that thrown loot stays in and nothing is walked over.
constexpr float kSolidHeight = 8;
constexpr float kFloorVertexSpacing = 0.75f;
// The share of a lamp's "halo" size that its sprite spans: the halo picture holds the glow out to where it fades.
constexpr float kHaloShare = 0.85f;

struct Catalogue {
    Json rows = LoadAsset("dungeons/props.json");
};

// Lets water and lava flow.
class SurfaceDrift : public Component {
public:
    explicit SurfaceDrift(float metresPerSecond) : speed(metresPerSecond) {}

private:
    void OnUpdate() override {
        TextureSlot& surface = Sibling<Renderer>()->material.main;
        surface.offset = glm::fract(surface.offset + surface.scale * Vec2(1, 0.4f) * (speed * Time::Delta()));
    }

    float speed;
};

MeshPtr MeshOf(const std::string& name, const Json& row) {
    if (row.Has("tile")) {
        const float side = row["tile"].AsFloat();
        return FloorTileMesh(side, row.Has("drift") ? side / 4 : kFloorVertexSpacing);
    }
    if (row.Has("model") && row["model"].IsNull()) return nullptr;
    return LoadModel("props/" + row.Get("model", name)).mesh;
}

void AddBody(Entity& prop, const Json& row, const MeshPtr& mesh, const LevelLook& look) {
    const TextureSlot surface = row.Has("surface") ? look.Surface(row["surface"]) : TextureSlot{};
    if (row.Get("distant", false)) {
        prop.Add<MeshRenderer>(mesh).material.main = surface;
    } else {
        AddLitMesh(prop, mesh, surface);
    }
    Material& material = prop.Get<MeshRenderer>()->material;
    if (row.Get("cloth", false)) material.color = look.cloth;
    if (row.Has("drift")) {
        material.shader = Shader::Unlit;
        prop.Add<SurfaceDrift>(row["drift"].AsFloat());
    }
}

}  // namespace

// Colliders stand on children of their own, because the navigation mesh takes a box to be centred on its entity.
void AddSolid(Entity& prop, Vec2 size, Vec2 at, float top) {
    const Vec3 centre(at.x, kSolidHeight / 2 - 1.5f, at.y);
    const Vec3 box(size.x, kSolidHeight, size.y);
    prop.AddChild("Solid").SetLayer("Wall").SetLocalPosition(centre).Add<BoxCollider>(box);
    if (top >= kShotsPassBelow) prop.AddChild("Cover").SetLayer("Cover").SetLocalPosition(centre).Add<BoxCollider>(box);
}

namespace {

void AddRamp(Entity& prop, Vec2 size, float climb) {
    const Quat tilt = AngleAxis(std::atan2(climb, size.y) * kRadToDeg, kRight);
    Entity& ramp = prop.AddChild("Ramp").SetLayer("Stair").SetLocalRotation(tilt);
    ramp.SetLocalPosition(kUp * (climb / 2) - tilt * kUp * (kGroundThickness / 2));
    ramp.Add<BoxCollider>(Vec3(size.x, kGroundThickness, std::hypot(climb, size.y)));
}

void AddLamp(Entity& prop, const Json& lamp, const LevelLook& look) {
    lamp.AllowKeys({"at", "range", "intensity", "color", "flicker"});
    Entity& bulb = prop.AddChild("Lamp").SetLayer("Light").SetLocalPosition(lamp["at"].AsVec3());
    bulb.Add<SphereCollider>().SetTrigger();
    auto& baked = bulb.Add<VertexColor_PointLight>();
    baked.lightcolor = lamp.Get("color", look.lamp);
    baked.Range = lamp["range"].AsFloat();
    baked.Intensity = lamp["intensity"].AsFloat();
    if (!lamp.Has("flicker")) return;

    // The baked lamp is gone once the level is ready; this one stays to waver, and to light whoever walks by.
    Entity& glow = prop.AddChild("Glow").SetLocalPosition(bulb.LocalPosition());
    auto& live = glow.Add<PointLight>(baked.lightcolor, baked.Range * 0.8f, baked.Intensity * 0.45f);
    live.flicker = lamp["flicker"].AsFloat();
    live.baked = true;
}

void AddHalo(Entity& prop, const Json& halo, const LevelLook& look) {
    Entity& spot = prop.AddChild("Halo").SetLocalPosition(halo["at"].AsVec3());
    // Beyond 85 % of its width the glow adds a step or two to a pixel at most, yet it made up a third of the blended
    // pixels of a torch-lit floor.
    auto& sprite = spot.Add<SpriteRenderer>("halo", SpriteFacing::Camera, halo["size"].AsVec2() * kHaloShare);
    sprite.material.tint = halo.Get("color", look.lamp).WithAlpha(0.45f);
}

void AssembleProp(Entity& prop, const Json& row, const MeshPtr& mesh, const LevelLook& look) {
    if (mesh) AddBody(prop, row, mesh, look);
    if (row.Has("solid")) {
        const float top = mesh ? mesh->LocalBounds().max.y : kSolidHeight;
        AddSolid(prop, row["solid"].AsVec2(), row.Get("solidAt", Vec2(0)), top);
    }
    if (row.Has("climb")) {
        AddRamp(prop, row["walk"].AsVec2(), row["climb"].AsFloat());
    } else if (row.Has("walk")) {
        AddGround(prop, row["walk"].AsVec2());
    }
    if (row.Has("lamp")) AddLamp(prop, row["lamp"], look);
    if (row.Has("halo")) AddHalo(prop, row["halo"], look);
    if (row.Has("flame")) {
        Entity& flame = AddEffect(prop, look.flame, "Flame").GetEntity();
        flame.SetLocalPosition(row["flame"]["at"].AsVec3()).SetLocalScale(row["flame"].Get("size", kOne));
    }
}

}  // namespace

ThemeProp LoadProp(const Json& name, const LevelLookPtr& look) {
    const Json row = Global<Catalogue>().rows[name.AsString()];
    if (!row.Exists()) name.Fail("is not in dungeons/props.json");
    row.AllowKeys({"template", "model", "tile", "surface", "cloth", "distant", "drift", "solid", "solidAt", "walk",
                   "climb", "lamp", "flame", "halo"});
    if (row.Has("template")) {
        const Template registered = LoadTemplate(row["template"].AsString());
        if (!registered) row["template"].Fail("is not a registered template");
        return {registered};
    }

    // A level has its own copy of each mesh, since its ambient light is painted into it.
    MeshPtr mesh = MeshOf(name.AsString(), row);
    if (mesh) mesh = std::make_shared<Mesh>(*mesh);
    return {Template(name.AsString(), [row, mesh, look](Entity& prop) { AssembleProp(prop, row, mesh, *look); }),
            row.Has("solid") || row.Has("walk")};
}

MeshPtr FloorTileMesh(float side, float spacing) {
    const auto across = static_cast<std::uint32_t>(RoundToInt(side / spacing) + 1);
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t here = 0; here < across * across; ++here) {
        const Vec2 place = (Vec2(here % across, here / across) / static_cast<float>(across - 1) - 0.5f) * side;
        mesh->positions.emplace_back(place.x, 0, place.y);
        if (here % across == 0 || here < across) continue;
        const std::uint32_t before = here - across;
        mesh->indices.insert(mesh->indices.end(), {before - 1, here - 1, here, before - 1, here, before});
    }
    mesh->normals.assign(mesh->positions.size(), kUp);
    mesh->paint.assign(mesh->positions.size(), kWhite);
    return mesh;
}

void AddLitMesh(Entity& object, const MeshPtr& mesh, const TextureSlot& surface) {
    object.SetLayer("LitMesh").Add<MeshRenderer>(mesh).material.main = surface;
    AddLightCatcher(object, mesh->LocalBounds());
}

void AddGround(Entity& object, Vec2 size) {
    Entity& ground = object.AddChild("Ground").SetLayer("Ground").SetLocalPosition(kUp * (-kGroundThickness / 2));
    ground.Add<BoxCollider>(Vec3(size.x, kGroundThickness, size.y));
}

}  // namespace ember
