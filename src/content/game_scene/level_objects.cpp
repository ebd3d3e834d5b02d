#include "content/game_scene/scene_parts.h"
#include "game/exit_portal.h"
#include "platform/audio/sound_source.h"
#include "platform/modelling/model.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"
#include "ui/windows/guardian_menu.h"

namespace ember {
namespace {

// The camera looks along +X+Z.
const Quat kFacingCamera = Euler(0, 225, 0);

// The statue stands back from the keeper's place, so that the fight and the portal do not open its menu.
const Vec3 kAltarOffset{-3, 0, -3};

void AssembleExitPortal(Entity& portal) {
    portal.SetLayer("HeroOnly").Add<SphereCollider>(2.0f, kUp).SetTrigger();
    portal.Add<ExitPortal>();
    Entity& gate = portal.AddChild("Model").SetLocalRotation(kFacingCamera);
    AttachModel(gate, "props/exit_portal");
    AddEffect(gate, "exit_portal");
    AddOneShotSound(portal, "Sound", "Portal_Open").SetActive(true);
    portal.AddChild("Light").SetLocalPosition({0, 1.6f, 0}).Add<PointLight>(Color::Hex(0x58c8ff), 7.0f, 1.2f);
    AddEffect(portal, "portal_arrow", "Arrow").GetEntity().SetLocalPosition({0, 4.2f, 0}).SetActive(false);
}

void AssembleGuardian(Entity& altar) {
    altar.SetLayer("HeroOnly").Add<SphereCollider>(1.2f, kAltarOffset + kUp).SetTrigger();
    Entity& statue = altar.AddChild("Model").SetLocalPosition(kAltarOffset).SetLocalRotation(Euler(0, 45, 0));
    AttachModel(statue, "props/guardian_statue");
    // The level paints its dim ambient light onto the statue as onto any prop.
    statue.AddChild("Light").SetLocalPosition({0, 3, 2}).Add<PointLight>(Color::Hex(0xe0f0ff), 6.0f, 1.0f);

    auto& guardian = altar.Add<GuardianMenu>();
    guardian.Particle = AddEffect(statue, "altar_gather", "Particle").GetEntity().SetActive(false);
    guardian.Sucess = AddEffect(statue, "altar_success", "Sucess").GetEntity().SetActive(false);
    guardian.Success_Sound = AddOneShotSound(statue, "Success_Sound", "Enchant_Success");
}

}  // namespace

void RegisterLevelObjects() {
    RegisterTemplate("Dungeons/ExitPortal", AssembleExitPortal);
    RegisterTemplate("Dungeons/GuadiansAngel", AssembleGuardian);
}

}  // namespace ember
