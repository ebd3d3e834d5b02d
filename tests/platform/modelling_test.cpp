#include "platform/animation/animator.h"
#include "platform/animation/rig.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/modelling/armature.h"
#include "platform/modelling/mesh_generator.h"
#include "platform/modelling/model.h"
#include "platform/modelling/model_source.h"
#include "platform/render/mesh.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

Mesh MeshOf(const std::string& part, const std::string& settings = "{}") {
    ModelSource source;
    source.settings.layers = {Json::Parse(settings, "settings")};
    source.parts.Add("part", Json::Parse(part, "sample.json"));
    return GenerateMesh(source, Armature(source));
}

// Right only when the surface is closed and every triangle faces outward.
float Volume(const Mesh& mesh) {
    const Vec3 anywhere(3, -2, 5);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]] - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshGenerator, ShapesAreClosedAndFaceOutward) {
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "at": [2, 0, 0], "mirror": true})", 12},
        {R"({"box": [1, 1, 1], "repeat": {"count": 3, "move": [2, 0, 0], "size": 2}})", 73},
        {R"({"box": [2, 2, 2], "bevel": 0.5})", 17 / 3.0f},
        {R"({"lathe": [[1, 3], [0, 0]], "sides": 4})", 4},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 4})", 12},
        {R"({"loft": [[0, 0, 0, 1, 0.5], [2, 0, 0, 1, 0.5]], "sides": 4})", 4},
        {R"({"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(MeshOf(part)), volume, 0.01f) << part;
        EXPECT_NEAR(Volume(MeshOf(part, R"({"subdivide": 0.6})")), volume, 0.01f) << part;
    }
}

TEST(MeshGenerator, FaultsNameFileAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": [1, 1, 1], "colour": "#ffffff"})", "colour"},
        {R"({"box": [1, 1, 1], "color": "mauve"})", "mauve"},
        {R"({"box": [1, 1, 1], "color": "a", "palette": {"a": "a*2"}})", "not a colour"},
        {R"({"box": [1, 1, 1], "bone": "tail"})", "tail"},
        {R"({"lathe": [[1, 0], [1]]})", "lathe[1]"},
        {R"({"ball": 1, "sides": 0})", "sides"},
    };
    for (const auto& [part, named] : cases) {
        try {
            MeshOf(part);
            ADD_FAILURE() << part;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("sample.json")) << error.what();
            EXPECT_NE(std::string_view(error.what()).find(named), std::string_view::npos) << error.what();
        }
    }
}

using ModelTest = WorldTest;

TEST_F(ModelTest, AMissingModelIsAnErrorButLeavesAWorkingCharacter) {
    Log::Capture log;
    AttachCharacter(Entity::Create("Ghost"), "nowhere/ghost").SetInteger("state", 10);
    world.Run(0.1f);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find("nowhere/ghost"), std::string::npos);
}

TEST_F(ModelTest, ARunningFootStaysWhereItLanded) {
    constexpr float kGroundSpeed = 3.5f, kStep = 0.02f;
    Entity& runner = Entity::Create("Runner");
    Animator& animator = AttachCharacter(runner, "enemies/Enemy_Skeleton01");
    const int foot = LoadModel("enemies/Enemy_Skeleton01").skeleton->Find("footR");
    const auto footNow = [&] { return runner.GetInChildren<Rig>()->Frames()[foot].position; };

    animator.SetInteger("state", 10);
    animator.Advance(0.36f);
    const Vec3 landed = footNow();
    for (int i = 1; i <= 6; ++i) {
        animator.Advance(kStep);
        EXPECT_LT(Distance(footNow() + kForward * (kGroundSpeed * kStep * i), landed), 0.02f) << "step " << i;
    }
}

}  // namespace
}  // namespace ember
