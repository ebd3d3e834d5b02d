// What a floor hides, left out of real pictures from the off-screen display.
#include "platform/render/ground_cover.h"

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gl.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kTiles = 6;
constexpr Vec2 kHole{2, 3};
constexpr float kDepth = -2;

// A floor of six by six metre tiles with one missing, red depths below it, a rock under the floor that reaches into
// them and another wholly below their surface.
class CoveredFloor : public WorldTest {
protected:
    CoveredFloor() {
        Global<Lighting>().vignette = 0;
        for (int x = 0; x < kTiles; ++x) {
            for (int z = 0; z < kTiles; ++z) {
                if (Vec2(x, z) == kHole) continue;
                tiles.push_back(&Add("Tile", {x + 0.5f, 0, z + 0.5f}, kOne, kGrey));
                cover.Add({x, z}, {x + 1, z + 1}, 0, tiles.back()->GetEntity().Layer());
            }
        }
        depths = &Add("Depths", {3, kDepth, 3}, {60, 1, 60}, kRed);
        depths->mesh->uvs.clear();  // its texture, if any, would lie along the world's axes
        cover.LayUnder(*depths);
        rock = &Add("Rock", {3, -1.5f, 3.5f}, {1, 2, 1}, kGrey, QuadMesh());
        sunken = &Add("Sunken", {3, -4, 3}, kOne, kGrey, QuadMesh());
        for (MeshRenderer* tile : tiles) tile->cover = cover;
        for (MeshRenderer* below : {rock, sunken}) {
            below->cover = cover;
            cover.DropSunken(*below);
        }
        LookFrom(45);
    }

    MeshRenderer& Add(const char* name, Vec3 position, Vec3 scale, Color paint, MeshPtr mesh = PlaneMesh()) {
        mesh->paint.assign(mesh->positions.size(), paint);
        auto& renderer = Entity::Create(name).SetPosition(position).SetLocalScale(scale).Add<MeshRenderer>(mesh);
        renderer.material.shader = Shader::Unlit;
        return renderer;
    }

    // As the game's camera looks, from this side, at the floor's middle.
    void LookFrom(float yaw) {
        const Quat rotation = Euler(50, yaw, 0);
        camera.GetEntity().SetRotation(rotation).SetPosition(Vec3(3, 0, 3) - rotation * kForward * 11.0f);
    }

    // The picture and its triangles, with the cover or without it.
    std::pair<Bitmap, int> Draw(bool covered) {
        const Ref<GroundCover> used = covered ? Ref<GroundCover>(cover) : Ref<GroundCover>();
        depths->cover = used;
        rock->cover = used;
        Bitmap picture = display.Capture();
        return {std::move(picture), display.LastFrame().triangles};
    }

    Color Seen(Vec3 point) {
        const Bitmap picture = display.Capture();
        const Vec3 pixel = camera.WorldToScreen(point);
        return picture.At(ToInt(pixel.x), picture.height - 1 - ToInt(pixel.y));
    }

    Display display{{.width = 160, .height = 90, .offscreen = true}};
    Camera& camera = Entity::Create("Camera").Add<Camera>();
    GroundCover& cover = Entity::Create("Cover").Add<GroundCover>(Vec2(0), 1.0f);
    std::vector<MeshRenderer*> tiles;
    MeshRenderer* depths = nullptr;
    MeshRenderer* rock = nullptr;
    MeshRenderer* sunken = nullptr;
};

TEST_F(CoveredFloor, LeavesOutOnlyWhatTheFloorHidesFromWhereTheCameraIs) {
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        SCOPED_TRACE(yaw);
        LookFrom(yaw);
        const auto [open, all] = Draw(false);
        const auto [covered, fewer] = Draw(true);
        EXPECT_EQ(open.pixels, covered.pixels);
        EXPECT_LT(fewer, all - 10);
        const Vec3 eye = camera.GetEntity().Position(), hole(kHole.x + 0.5f, 0, kHole.y + 0.5f);
        EXPECT_EQ(Seen(eye + (hole - eye) * (eye.y - kDepth) / eye.y), kRed) << "the depths show through the hole";
    }
    EXPECT_EQ(rock->mesh->TriangleCount(), 2);
    EXPECT_EQ(sunken->mesh->TriangleCount(), 0);
}

// A face beside the floor that reaches down through the depths' surface is drawn only above it: the picture stays the
// same, and with the depths gone the part below shows nothing.
TEST_F(CoveredFloor, DrawsOnlyWhatLiesAboveTheDepthsOfAFaceThatCrossesThem) {
    if (!gl::ClipsAgainstPlanes()) GTEST_SKIP() << "the driver cannot clip";
    auto& face = Add("Face", {7, -1.5f, 3}, {1, 2, 1}, kGrey, QuadMesh());
    face.GetEntity().SetRotation(Euler(0, 225, 0));  // towards the camera
    LookFrom(225);
    const Vec3 above{7, -1.2f, 3}, below{7, -2.3f, 3};
    const Bitmap whole = display.Capture();
    EXPECT_EQ(Seen(below), kRed);
    face.cover = cover;
    EXPECT_EQ(display.Capture().pixels, whole.pixels);

    depths->SetEnabled(false);
    EXPECT_EQ(Seen(above), kGrey);
    EXPECT_NE(Seen(below), kGrey);
    face.cover = {};
    EXPECT_EQ(Seen(below), kGrey);
}

TEST_F(CoveredFloor, ACameraThatDoesNotSeeTheFloorSeesAllOfTheDepths) {
    depths->GetEntity().SetLayer(4);
    camera.layerMask = ~1u;
    const auto [open, all] = Draw(false);
    const auto [covered, same] = Draw(true);
    EXPECT_EQ(open.pixels, covered.pixels);
    EXPECT_EQ(same, all);
    EXPECT_EQ(Seen({3.5f, kDepth, 3.5f}), kRed);
}

// A mesh of many parts is tested run by run, here all but the first behind the camera; a part added to it later is
// tested with its run as it is now.
TEST_F(CoveredFloor, APartAddedToAMeshOfManyIsDrawnWhereItLies) {
    auto scattered = std::make_shared<Mesh>();
    scattered->Append(*PlaneMesh(), ComposeMatrix(Vec3(4.5f, 0.5f, 1.5f), Quat(1, 0, 0, 0), kOne));
    for (int i = 1; i < 40; ++i)
        scattered->Append(*PlaneMesh(), ComposeMatrix(Vec3(-100 - i, 0.5f, -100), Quat(1, 0, 0, 0), kOne));
    MeshRenderer& many = Add("Many", kZero, kOne, kRed, scattered);
    many.cover = cover;
    const Vec3 middle{3, 0.5f, 3};
    EXPECT_EQ(Seen(middle), kGrey);
    scattered->Append(*PlaneMesh(), ComposeMatrix(middle, Quat(1, 0, 0, 0), kOne));
    scattered->paint.assign(scattered->positions.size(), kRed);
    scattered->Changed();
    EXPECT_EQ(Seen(middle), kRed);
}

// Boxes in the cover's space, seen from above the floor's middle and from one side.
TEST_F(CoveredFloor, HidesABoxOnlyWhereEveryLineToTheEyeMeetsTheFloorOrTheDepths) {
    const Vec3 above{3, 10, 3};
    const Vec3 aside{3, 4, -8};
    const struct {
        const char* what;
        Bounds box;
        Vec3 eye;
        bool hidden;
    } cases[] = {
        {"under the middle", {{2.2f, -1, 2.2f}, {2.8f, -0.5f, 2.8f}}, above, true},
        {"under the hole", {{2.2f, -1, 3.2f}, {2.8f, -0.5f, 3.8f}}, above, false},
        {"in the floor itself", {{1, 0, 1}, {2, 0, 2}}, above, false},
        {"on the floor", {{1, 0, 1}, {2, 1, 2}}, above, false},
        {"beyond the floor", {{7, -1, 2}, {8, -0.5f, 3}}, above, false},
        {"from the middle down through the depths", {{2.2f, -9, 2.2f}, {2.8f, -0.5f, 2.8f}}, above, true},
        {"under the near edge, seen from the side", {{2, -1.5f, 0.2f}, {3, -1, 0.8f}}, aside, false},
        {"under the far edge, seen from the side", {{4, -1.5f, 5.2f}, {5, -1, 5.8f}}, aside, true},
        {"under the middle, seen from below the floor", {{2.2f, -1, 2.2f}, {2.8f, -0.5f, 2.8f}}, {3, -0.2f, 3}, false},
        {"below the depths, seen past their edge", {{80, -9, 80}, {81, -8, 81}}, above, false},
    };
    for (const auto& [what, box, eye, hidden] : cases) EXPECT_EQ(cover.Hides(box, eye), hidden) << what;
}

}  // namespace
}  // namespace ember
