/*
 * Checks the vertex-colour lamp and the camera rig, each in a small scene built inside the test. A
 * lamp gets its targets through `objs` and lights them on `go()`; the result is read from the
 * renderer's `mesh`, not from the mesh handed to it. The rig's glide advances with world time,
 * while its return to the player shows at once.
 */
#include "game/top_camera.h"
#include "game/vertex_color_point_light.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "support/world_test.h"

namespace ember {
namespace {

using CameraAndLightTest = WorldTest;

TEST_F(CameraAndLightTest, ALampLightsTurnedAndScaledMeshesUpToItsLimitWithoutTouchingTheSharedMesh) {
    auto shared = std::make_shared<Mesh>();
    // In the world these lie 8.49 and 8.51 from the lamp, and the third faces away from it.
    shared->positions = {{0, 0, 0.755f}, {0, 0, 0.745f}, {0, 0, 3}};
    shared->normals = {kForward, kForward, -kForward};
    shared->colors.assign(3, kClear);
    // The quarter turn sends local +Z to world +X and the scale doubles it, so the first vertex
    // lands at x = -10 + 2 * 0.755 = -8.49.
    Entity& wall = Entity::Create("Wall").SetLocalPose({-10, 0, 0}, Euler(0, 90, 0), Vec3(2));
    auto& renderer = wall.Add<MeshRenderer>(shared);

    Entity& lamp = Entity::Create("Lamp");
    lamp.Add<SphereCollider>().SetTrigger();
    auto& light = lamp.Add<VertexColor_PointLight>();
    light.Intensity = 2;
    light.objs = {wall};
    light.go();

    // The falloff is 1 - 8.49 * 8.49 / 100 = 0.2792, doubled by the intensity.
    EXPECT_NEAR(renderer.mesh->colors[0].r, 2 * 0.2792f, 0.001f);
    // At 8.51 the same falloff would still give about 0.276, so a clear colour here means a
    // cut-off and not a fade to nothing.
    EXPECT_EQ(renderer.mesh->colors[1], kClear);
    EXPECT_EQ(renderer.mesh->colors[2], kClear);
    EXPECT_EQ(shared->colors[0], kClear);
}

// Undoing the turn axis by axis in the same order would move the lamp for a mesh turned about more than one axis.
TEST_F(CameraAndLightTest, ALampLightsTheFaceTurnedTowardsItOfAMeshTurnedAboutTwoAxes) {
    auto shared = std::make_shared<Mesh>();
    shared->positions = {{0, 0, 1}, {0, 0, -1}};
    shared->normals = {kForward, -kForward};
    shared->colors.assign(2, kClear);
    const Quat turn = Euler(40, 70, 0);
    Entity& statue = Entity::Create("Statue").SetLocalPose({0, 0, 0}, turn, kOne);
    auto& renderer = statue.Add<MeshRenderer>(shared);

    Entity& lamp = Entity::Create("Lamp").SetPosition(turn * kForward * 5.0f);
    lamp.Add<SphereCollider>().SetTrigger();
    auto& light = lamp.Add<VertexColor_PointLight>();
    light.objs = {statue};
    light.go();

    // Four metres along its normal, of a range of ten.
    EXPECT_NEAR(renderer.mesh->colors[0].r, 1 - 16 / 100.0f, 0.001f);
    // Six metres away is well within reach; this vertex stays dark only because its normal points
    // away from the lamp.
    EXPECT_EQ(renderer.mesh->colors[1], kClear);
}

TEST_F(CameraAndLightTest, TheRigGlidesForTwoSecondsAndThenReturnsToThePlayer) {
    const Vec3 perch{0, 10, -10};
    const Vec3 goal{20, 0, 0};
    Entity& player = Entity::Create("Hero").SetTag("Player").SetPosition({4, 0, 0});
    auto& rig = Entity::Create("Camera").Add<TopCamera>();
    rig.CamNode = rig.GetEntity().AddChild("Node").SetLocalPosition(perch);
    // With straight curves the share of the way covered equals the share of the time gone.
    rig.goingCurve = rig.LootAtCurve = Curve({{0, 0}, {1, 1}});
    world.Step();
    EXPECT_EQ(rig.Position(), player.Position());

    rig.GoingTarget(goal);
    world.Run(1);
    // From 4 to 20 in two seconds is 8 a second, so one second leads to 12; the tolerance allows
    // for 0.025 s of stepping.
    EXPECT_NEAR(rig.Position().x, 12, 0.2f);
    // Dropping the target midway must not stop the glide, which still ends exactly on the goal.
    rig.NoneTarget();
    world.Run(1.1f);
    EXPECT_EQ(rig.Position(), goal);

    rig.PlayerTarget();
    EXPECT_EQ(rig.CamNode->Position(), player.Position() + perch);
}

}  // namespace
}  // namespace ember
