#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "content/kit/legible.h"
#include "items/drop_item_disable.h"
#include "items/fotune_effect_disable.h"
#include "items/item_name_disable.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

// Five times this is the area in which the hero can pick the item up: two metres round it, as far as a kill throws
// its loot, so that every plate over the hero's head is an item that Space takes.
constexpr float kItemBodySize = 0.72f;
constexpr float kMagnetRadius = 2.6f;
// At its resting zoom, a unit of the plate is then about a pixel of the design size.
constexpr float kPlateUnit = 0.075f;

Entity& AddBeamRoot(Entity& item, std::string name) {
    return item.AddChild(std::move(name)).SetLocalPosition({0, 0.04f, 0}).SetActive(false);
}

Entity& AddBeam(Entity& item, std::string name, std::string_view effect) {
    Entity& root = AddBeamRoot(item, std::move(name));
    root.Add<ParticleSystem>(effect);
    return root;
}

// White, to take the rarity's colour.
Entity& AddTintedBeam(Entity& item) {
    Entity& root = AddBeamRoot(item, "effect_NormalRare");
    Entity& plane = root.AddChild("Plane");
    plane.Add<SpriteRenderer>("beam", SpriteFacing::Upright, Vec2(1.8f, 4.2f));
    plane.AddChild("Core").Add<SpriteRenderer>("beam", SpriteFacing::Upright, Vec2(0.9f, 4));
    plane.AddChild("Pool").Add<SpriteRenderer>("glow", SpriteFacing::Ground, Vec2(2.4f));
    AddEffect(root, "loot_sparkle", "sparkle");
    return root;
}

void AssembleDroppedItem(Entity& item) {
    item.SetLayer("DropItem");
    item.Add<Body>(Body::Setup{.mass = 1.3f, .drag = 0.45f});
    item.Add<BoxCollider>(Vec3(kItemBodySize), kUp * (kItemBodySize / 2));
    MeshRenderer& look = AttachModel(item, "loot/sword");
    look.ReportVisibility();
    // Each drop takes the look of its item.
    for (const std::string& name : ListAssets("models/loot")) {
        const Model& model = LoadModel("loot/" + name);
        for (const MeshPtr& mesh : {model.mesh, model.coarse})
            if (mesh) look.mayShow.push_back(mesh);
    }
    auto& drop = item.Add<DropItemDisable>();
    drop.effect_NormalRare = AddTintedBeam(item);
    drop.effect_Unique = AddBeam(item, "effect_Unique", "loot_unique");
    drop.effect_Relic = AddBeam(item, "effect_Relic", "loot_relic");
    drop.effect_Set = AddBeam(item, "effect_Set", "loot_set");
}

void AssembleNamePlate(Entity& plate) {
    auto& name = plate.Add<ItemNameDisable>();
    auto& face = kit::Row(plate, "Face").Spacing(6).Padding({10, 3});
    kit::Background(face, "plate");
    face.GetRect().givesWay = true;      // to the buttons and their captions
    face.GetRect().keptOnScreen = true;  // an item near the edge keeps its whole name in view
    name.face = face.GetEntity().SetLocalScale(Vec3(kPlateUnit));
    name.icon = kit::Icon(face, "broadsword", 22);
    name.text = kit::KeptLegible(kit::HudValue(face, "Text")).Font(17).OneLine();
}

// The launch force is 26 times an item's, and so is the mass.
void RegisterFortune(std::string path, const char* model, Vec3 size) {
    RegisterTemplate(std::move(path), [=](Entity& pickUp) {
        pickUp.SetLayer("Fotune");
        pickUp.Add<Body>(
            Body::Setup{.mass = 38, .drag = 0.15f, .angularDrag = 1.2f, .friction = 0.9f, .bounce = 0.25f});
        pickUp.Add<BoxCollider>(size);
        AttachModel(pickUp, model);
        auto& fortune = pickUp.Add<FotuneEffectDisable>();
        fortune.HeroColl = pickUp.AddChild("HeroColl").SetLayer("FotuneMagnet").Add<SphereCollider>(kMagnetRadius);
        fortune.HeroColl->SetTrigger();
        fortune.VelocityScale = {{0, 0}, {0.12f, 0.35f}, {0.3f, 1}, {0.6f, 1.8f}, {1, 2.4f}};
    });
}

}  // namespace

void RegisterDrops() {
    RegisterTemplate("Pool/DropItem_Armor", AssembleDroppedItem);
    RegisterTemplate("Pool/ItemNameToolTip", AssembleNamePlate);
    RegisterFortune("Pool/DropItem_Coin01", "loot/coin", {0.34f, 0.14f, 0.34f});
    RegisterFortune("Pool/DropItem_Gem", "loot/gem", Vec3(0.26f));
    RegisterFortune("Pool/DropItem_Ruby", "loot/ruby", Vec3(0.26f));
}

}  // namespace ember
