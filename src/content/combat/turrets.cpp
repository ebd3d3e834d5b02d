/*
 * Builds the summoned helpers that stand in place and shoot: the turret and the two hydras. The
 * root of each carries a wide trigger on the Targeting layer, and its component gets the point
 * from which shots leave. That point is looked up by name, so the model must be attached first.
 */
#include "combat/effect_helpers.h"
#include "combat/fire_hydra.h"
#include "combat/turret_disable.h"
#include "content/combat/combat_parts.h"
#include "platform/modelling/model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Radius of the targeting trigger, shared by turret and hydras.
constexpr float kReach = 10;

void Turret(Entity& root) {
    AddTriggerColumn(root.SetLayer("Targeting"), kReach);
    AddSound(root, "Turret_Deploy");
    AddEffect(root, "turret_landing");
    auto& turret = root.Add<TurretDisable>();
    turret.RotateTransform = root.AddChild("Mount").SetLocalPosition({0, 1.05f, 0}).AddChild("Head");
    turret.rd = {AttachModel(root.AddChild("Base"), "combat/turret_base"),
                 AttachModel(*turret.RotateTransform, "combat/turret_head")};
    // Runs before the shadow joins the list, so the shadow keeps its own shader while base and
    // head get the fading one.
    for (const Ref<Renderer>& part : turret.rd) part->material.shader = Shader::Fade;
    turret.rd.emplace_back(AddBlobShadow(root, 0.7f));
    // No child of this name is made here; it has to come with the head model attached above.
    turret.DummyPosition = turret.RotateTransform->Find("Muzzle");
}

void Hydra(Entity& root, bool ofFire) {
    AddTriggerColumn(root.SetLayer("Targeting"), kReach);
    AttachCharacter(root, ofFire ? "summons/hydra_fire" : "summons/hydra_frost");
    AddEffect(root, ofFire ? "hydra_fire_pool" : "hydra_frost_pool");
    root.Add<PlaySoundScript>("Spawn", "Hydra_Spawn");
    auto& hydra = root.Add<FireHydra>();
    hydra.bFireHydra = ofFire;
    // Searched at any depth, after AttachCharacter has added the body.
    hydra.ShotDummy = root.FindDescendant("ShotDummy");
}

}  // namespace

void RegisterTurrets() {
    RegisterPooled("Turret", Turret);
    RegisterPooled("Hydra", [](Entity& root) { Hydra(root, true); });
    RegisterPooled("FrostHydra", [](Entity& root) { Hydra(root, false); });
}

}  // namespace ember
