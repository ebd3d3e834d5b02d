/*
 * Sets up the 3D side of the character-select scene: camera, firelit hall, the shadow on the dais
 * and the stands for heroes. AddCharacterStage builds the fixed parts and hands the screen an
 * empty HeroNode, while AddCandidate puts a dressed, armed model on a stand of its own. Both kinds
 * of stand come from AddStand and share the origin, yaw and moves, so two heroes shown at once
 * would overlap.
 */
#include "content/title/title_scenes.h"
#include "game/start/character_select.h"
#include "hero/dummy_list.h"
#include "platform/animation/animator.h"
#include "platform/modelling/model.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"

// The hero stands on the origin and faces +Z, toward the camera; the gate is behind.
namespace ember {
namespace {

constexpr Color kFirelight{1, 0.55f, 0.2f};
constexpr float kHeroYaw = -14;

void AddCamera(Entity& root) {
    // It looks past the hero, to leave the right of the screen to the menu.
    Entity& eye = root.AddChild("Camera").SetLocalPosition({-0.9f, 1.9f, 6.6f});
    // Eye and target share x = -0.9, so the view runs straight along -Z and dips 0.55 over 6.6,
    // about 5 degrees. Changing one x alone would turn the hall aslant.
    eye.LookAt({-0.9f, 1.35f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;
    camera.lighting = Lighting{
        .sky = {0.42f, 0.45f, 0.62f},
        .ground = {0.24f, 0.19f, 0.2f},
        .sun = {0.5f, 0.42f, 0.34f},
        .towardsSun = {-0.35f, 0.6f, 0.72f},
        .vignette = 0.8f,
    };
}

void AddLamp(Entity& parent, Vec3 position, float range, float intensity) {
    parent.AddChild("Lamp").SetLocalPosition(position).Add<PointLight>(kFirelight, range, intensity).flicker = 0.2f;
}

void AddHall(Entity& root) {
    Entity& hall = root.AddChild("Hall");
    AttachModel(hall, "title/gate_hall");
    for (const float side : {-1.0f, 1.0f}) {
        Entity& brazier = hall.AddChild("Brazier").SetLocalPosition({side * 2.3f, 1.1f, -2.2f});
        AddEffect(brazier, "title_fire");
        // Relative to the brazier, so the light hangs at 1.1 + 0.7 = 1.8 above the hall's floor.
        AddLamp(brazier, {0, 0.7f, 0}, 5.5f, 1.5f);
    }
    // A third light deeper in, behind the braziers at z = -2.2: stronger than theirs but with a
    // shorter range.
    AddLamp(hall, {0, 0.6f, -4.6f}, 4.5f, 2.2f);
    AddEffect(hall.AddChild("Depth").SetLocalPosition({0, 0, -4.4f}), "title_embers");
}

Entity& AddStand(Entity& parent, std::string name) {
    Entity& node = parent.AddChild(std::move(name)).SetLocalRotation(Euler(0, kHeroYaw, 0));
    AddAnimator(node, "hero/moves");
    return node;
}

}  // namespace

void AddCharacterStage(Entity& root, CharacterSelect& screen) {
    AddCamera(root);
    AddHall(root);
    AddBlobShadow(root.AddChild("Dais"), 0.7f);
    screen.HeroNode = AddStand(root, "HeroNode");
}

Entity& AddCandidate(Entity& parent, const char* dressPath) {
    Entity& node = AddStand(parent, "Candidate");
    // The dress template has to carry a DummyList with both hands set, since they are used
    // straight away.
    const Ref<DummyList> points = Instantiate(LoadTemplate(dressPath), node).SetName("Model").Get<DummyList>();
    for (const Ref<Entity>& hand : {points->Dummy_LeftHand, points->Dummy_RightHand}) {
        AttachModel(hand->AddChild("Blade"), "weapons/dual_1");
    }
    return node;
}

}  // namespace ember
