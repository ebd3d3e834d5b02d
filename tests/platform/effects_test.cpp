// What drawing code must get right without a display, since play depends on it.
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/fader.h"
#include "platform/render/formula.h"
#include "platform/render/mesh_combiner.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture_recipe.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

namespace ember {
namespace {

using Effects = WorldTest;

TEST_F(Effects, ABurstIsAliveFromActivationUntilItsLastParticleAndPlaysAgain) {
    Entity& entity = Entity::Create("Hit");
    const auto& particles = entity.Add<ParticleSystem>("hit_fire");
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(particles.IsAlive());
        world.Run(0.1f);
        EXPECT_GT(particles.ParticleCount(), 0);
        world.Run(1);
        EXPECT_FALSE(particles.IsAlive());
        entity.SetActive(false).SetActive(true);
    }
}

TEST_F(Effects, ALoopStopsPlayingAtOnceButLivesOnUntilItsParticlesAreGone) {
    auto& particles = Entity::Create("Ball").Add<ParticleSystem>("fire_ball");
    world.Run(5);
    ASSERT_TRUE(particles.IsPlaying());
    particles.Stop();
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.IsAlive());
    world.Run(1);
    EXPECT_FALSE(particles.IsAlive()) << "held particles end too";
}

TEST_F(Effects, OnlyAnUnscaledEffectRunsInAPause) {
    Time::SetScale(0);
    const auto& scaled = Entity::Create("Scaled").Add<ParticleSystem>("explosion");
    auto& unscaled = Entity::Create("Unscaled").Add<ParticleSystem>("explosion");
    unscaled.unscaledTime = true;
    world.Run(3);
    EXPECT_TRUE(scaled.IsAlive());
    EXPECT_FALSE(unscaled.IsAlive());
}

TEST_F(Effects, AMissingEffectOrShaderValueIsReported) {
    Log::Capture log;
    const auto& particles = Entity::Create("Nothing").Add<ParticleSystem>("no_such_effect");
    Material().SetFloat("_Misspelt", 1);
    world.Step();
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(Effects, AFaderRunsItsCourseAndRestarts) {
    Entity& entity = Entity::Create("Mark");
    const Material& material = entity.AddChild("Part").Add<MeshRenderer>().material;
    auto& fader = entity.Add<Fader>(FadeTimes{.delay = 0.5f, .in = 1, .hold = 1, .out = 1});
    for (const float expected : {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f}) {
        world.Run(0.5f);
        EXPECT_NEAR(material.tint.a, expected, 0.03f);
        EXPECT_FALSE(fader.FadedOut());
    }
    world.Run(0.6f);
    EXPECT_TRUE(fader.FadedOut());
    fader.Restart();
    EXPECT_FALSE(fader.FadedOut());
}

struct Watcher : Component {
    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }
    std::string heard;
};

TEST_F(Effects, VisibilityIsReportedOnEveryCrossingAndEveryReuse) {
    Entity::Create("Camera").Add<Camera>();
    Entity& loot = Entity::Create("Loot");
    loot.Add<MeshRenderer>(QuadMesh()).ReportVisibility();
    const auto& watcher = loot.Add<Watcher>();
    for (const Vec3& place : {Vec3(0, 0, -9), Vec3(0, 0, 9), Vec3(1, 0, 9), Vec3(40, 0, 9), Vec3(0, 0, 9)}) {
        loot.SetPosition(place);
        world.Step();
    }
    loot.SetActive(false).SetActive(true);
    world.Step();
    EXPECT_EQ(watcher.heard, "+-++");
}

TEST_F(Effects, AShakeMovesTheViewButNotTheCameraAndDiesAway) {
    const Camera& camera = Entity::Create("Camera").Add<Camera>();
    const Mat4 rest = camera.View();
    ShakeCamera({.magnitude = 2, .fadeOut = 0.5f});
    world.Run(0.2f);
    EXPECT_NE(camera.View(), rest);
    EXPECT_EQ(camera.Position(), kZero);
    world.Run(0.5f);
    EXPECT_EQ(camera.View(), rest);
}

TEST_F(Effects, TheCombinerMergesPerCellInPlaceAndCanBeUndone) {
    std::vector<Entity*> sources{nullptr};
    for (const float x : {1.0f, 3.0f, 21.0f}) {
        sources.push_back(&Entity::Create("Tile").SetPosition({x, 0, 1}).Add<MeshRenderer>(PlaneMesh()).GetEntity());
    }
    MeshCombiner combiner;
    combiner.container = Entity::Create("Container").SetPosition({0, 50, 0});
    combiner.Combine(sources, {.cellSize = 10});

    Entity& combined = *combiner.Parents().at(0);
    ASSERT_EQ(combined.ChildCount(), 2);
    EXPECT_EQ(combined.Child(0).Get<MeshRenderer>()->WorldBounds().Center(), Vec3(2, 0, 1));
    EXPECT_FALSE(sources[1]->Get<MeshRenderer>()->IsEnabled());
    combiner.Remove(combined);
    EXPECT_TRUE(sources[1]->Get<MeshRenderer>()->IsEnabled());
}

TEST(Formula, FollowsPrecedenceAndRejectsWhatItCannotRead) {
    const std::string names[] = {"x"};
    const Formula::Row values[] = {{3}};
    for (const auto& [text, expected] : {std::pair("1 + 2 * x", 7.0f),
                                         {"8 - x - 1", 4},
                                         {"-(x - 1) / 4", -0.5f},
                                         {"smooth(4, 2, x) + max(x, 5)", 5.5f}}) {
        EXPECT_FLOAT_EQ(Formula(text, names).Evaluate(values)[0], expected) << text;
    }
    for (const char* text : {"", "y", "x +", "(x", "x x", "max(x)", "nothing(x)"}) {
        EXPECT_THROW(Formula(text, names), FormulaError) << text;
    }
}

// The corners of a convex polygon, in either turn, hold the point.
bool Holds(std::span<const Vec2> polygon, Vec2 point) {
    float turn = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        if (std::abs(side) < 1e-5f) continue;
        if (turn * side < 0) return false;
        turn = side;
    }
    return true;
}

float AreaOf(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice +=
            polygon[i].x * polygon[(i + 1) % polygon.size()].y - polygon[(i + 1) % polygon.size()].x * polygon[i].y;
    return std::abs(twice) / 2;
}

// Every pixel that shows, and every sample that reads it, lies on the outline.
void ExpectHoldsWhatShows(const Bitmap& bitmap, std::span<const Vec2> outline, const std::string& name) {
    const Vec2 texel(1.0f / bitmap.width, 1.0f / bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            const Vec2 centre = (Vec2(x, y) + 0.5f) * texel;
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                const Vec2 reached = glm::clamp(centre + corner * texel, Vec2(0), Vec2(1));
                ASSERT_TRUE(Holds(outline, reached)) << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Outline, HoldsEverySampleThatShowsAndLeavesTheClearCorners) {
    Bitmap corner(32, 32), clear(32, 32), full(32, 32, kWhite), bar(64, 64);
    corner.Set(0, 0, kWhite);
    for (int x = 0; x < 64; ++x) bar.Set(x, 40, kWhite);
    EXPECT_TRUE(ShownOutline(full).empty()) << "all of it shows";
    EXPECT_TRUE(ShownOutline(clear).empty()) << "nothing to go by";
    const std::vector<Vec2> dot = ShownOutline(corner);
    ExpectHoldsWhatShows(corner, dot, "a pixel in the corner");
    EXPECT_LT(AreaOf(dot), 0.01f);
    // A smaller level sums that row with its neighbours, up to the level of 32 pixels.
    const std::vector<Vec2> row = ShownOutline(bar);
    ExpectHoldsWhatShows(bar, row, "a row");
    EXPECT_TRUE(Holds(row, {0.5f, 42.0f / 64})) << "two pixels down";
    EXPECT_FALSE(Holds(row, {0.5f, 44.0f / 64}));

    int cut = 0;
    for (const std::string& name : ListAssets("textures")) {
        const TextureRecipe recipe(name);
        const Bitmap bitmap = recipe.Paint();
        const std::vector<Vec2> outline = ShownOutline(bitmap);
        if (outline.empty()) continue;
        ++cut;
        EXPECT_LE(outline.size(), 8u) << name;
        EXPECT_LT(AreaOf(outline), 0.93f) << name;
        ExpectHoldsWhatShows(bitmap, outline, name);
    }
    EXPECT_GT(cut, 20) << "round glows, shadows and marks";
    EXPECT_FALSE(Texture::Load("shadow")->Outline().empty());
    EXPECT_TRUE(Texture::Load("stone")->Outline().empty()) << "a tile borrows from its far side";
}

}  // namespace
}  // namespace ember
