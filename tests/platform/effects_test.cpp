// What drawing code must get right without a display, since play depends on it.
#include <gmock/gmock.h>
#include <cmath>
#include <glm/gtc/packing.hpp>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/draw_list.h"
#include "platform/render/fader.h"
#include "platform/render/formula.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_combiner.h"
#include "platform/render/mesh_program.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

namespace ember {
namespace {

using Effects = WorldTest;

// An effect's corners take each channel to the nearest of 256 steps, as the driver's own packing does, however close
// to half a step it lies: a step off would show as a band in a soft glow. Shares out of range keep to the ends.
TEST(Ink, RoundsEachChannelToTheNearestStep) {
    std::vector<float> shares{-1, -0.0f, 0, 1, 2, INFINITY};
    // Goes to the midpoint between two neighbouring steps, 8 floats down and then 16 up, keeping
    // each value on the way up: 7 below the midpoint, the midpoint itself and 8 above.
    for (int step = 0; step < 255; ++step) {
        float share = (step + 0.5f) / 255;
        for (int i = 0; i < 8; ++i) share = std::nextafter(share, 0.0f);
        for (int i = 0; i < 16; ++i) shares.push_back(share = std::nextafter(share, 1.0f));
    }
    for (const float share : shares) {
        // One share tries three channels at different points of the range. Alpha is 1, so
        // multiplying by it leaves the colours as they are.
        const Vec4 color(share, 1 - share, share / 2, 1);
        EXPECT_EQ(Ink::Cover(color).premultiplied, glm::packUnorm4x8(glm::clamp(color, 0.0f, 1.0f))) << share;
    }
    const Vec4 glow(0.2f, 0.4f, 0.6f, 0.5f);
    // The colours come out multiplied by alpha, as 0.2 * 0.5 = 0.1, while the stored alpha is 0.15
    // and not the 0.5 passed in.
    EXPECT_EQ(Ink::Glow(glow, 1).premultiplied, glm::packUnorm4x8({0.1f, 0.2f, 0.3f, 0.5f * 0.3f}));
}

// A sprite's quad is cut to where its picture is strong enough for its ink, so the boxes must hold every texel at or
// above their step, with room for filtering, at every level a smaller picture may read.
TEST(TextureReach, HoldsEachStepOfAlphaAtEveryMipmapLevel) {
    Bitmap bitmap(16, 16);
    // A strong texel and a faint one far from it, so that the box must shrink once the step passes
    // the faint one's alpha of 3.
    bitmap.Set(5, 6, Color(1, 1, 1, 200 / 255.0f));
    bitmap.Set(1, 12, Color(1, 1, 1, 3 / 255.0f));
    const TextureReach reach = TextureReach::Of(bitmap);
    EXPECT_EQ(reach.peak, 200);
    ASSERT_EQ(reach.levels.size(), 5u) << "16, 8, 4, 2 and 1 texels";
    // Gives the place of an alpha in kSteps. The value must be one of the steps, since any other
    // would give an index past the end.
    const auto step = [](int alpha) {
        return std::ranges::find(TextureReach::kSteps, alpha) - TextureReach::kSteps.begin();
    };
    // Half a texel is added on each side for filtering: texels 1 to 5 across reach from 0.5 to
    // 6.5, and 6 to 12 down from 5.5 to 13.5, then divided by 16.
    const Vec4 both = Vec4(0.5f, 5.5f, 6.5f, 13.5f) / 16.0f, strong = Vec4(4.5f, 5.5f, 6.5f, 7.5f) / 16.0f;
    const struct {
        int step;
        Vec4 box;
    } cases[] = {{1, both}, {2, both}, {3, both}, {4, strong}, {192, strong}};
    for (const auto& [alpha, box] : cases) {
        const Vec4 found = reach.levels[0][step(alpha)];
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(found[i], box[i]) << "step " << alpha << ", side " << i;
    }
    for (std::size_t level = 1; level < reach.levels.size(); ++level) {
        for (std::size_t i = 0; i < TextureReach::kSteps.size(); ++i) {
            const Vec4 finer = reach.levels[level - 1][i], coarser = reach.levels[level][i];
            // The first two numbers are the low sides and the last two the high ones, so a coarser
            // level may only widen the box.
            EXPECT_TRUE(coarser.x <= finer.x && coarser.y <= finer.y && coarser.z >= finer.z && coarser.w >= finer.w)
                << "level " << level << ", step " << TextureReach::kSteps[i];
        }
    }
    EXPECT_EQ(reach.levels.back()[step(4)], Vec4(0, 0, 1, 1)) << "a single texel is read everywhere";
}

// Runs the same entity twice, switching it off and on in between, to show that activation alone
// starts a finished burst afresh.
TEST_F(Effects, ABurstIsAliveFromActivationUntilItsLastParticleAndPlaysAgain) {
    Entity& entity = Entity::Create("Hit");
    const auto& particles = entity.Add<ParticleSystem>("hit_fire");
    for (int use = 0; use < 2; ++use) {
        // Asked before the world has run, when a caller that waits for the effect's end could
        // otherwise take it for finished.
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
    // No time passes between the stop and these checks: the call itself ends the playing, while
    // being alive waits for the particles already out.
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.IsAlive());
    world.Run(1);
    EXPECT_FALSE(particles.IsAlive()) << "held particles end too";
}

TEST_F(Effects, OnlyAnUnscaledEffectRunsInAPause) {
    Time::SetScale(0);
    const auto& scaled = Entity::Create("Scaled").Add<ParticleSystem>("explosion");
    auto& unscaled = Entity::Create("Unscaled").Add<ParticleSystem>("explosion");
    // Set before the world first runs, so the whole course of this effect is timed without the
    // scale.
    unscaled.unscaledTime = true;
    world.Run(3);
    EXPECT_TRUE(scaled.IsAlive());
    EXPECT_FALSE(unscaled.IsAlive());
}

// Neither mistake may throw or go unnoticed. Two errors in all mean one for the effect's name and
// one for the material's value.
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
    // The renderer sits on a child, so this also shows that a fader reaches the parts below its
    // entity.
    const Material& material = entity.AddChild("Part").Add<MeshRenderer>().material;
    auto& fader = entity.Add<Fader>(FadeTimes{.delay = 0.5f, .in = 1, .hold = 1, .out = 1});
    // Sampled each half second: the delay ends at 0.5, the rise at 1.5, the hold at 2.5 and the
    // fall at 3.5, so 1.0 and 3.0 both read half. The last run of 0.6 goes just past the end.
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

// Writes down the calls in the order they come, so one string checks both their number and their
// sequence.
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
    // Behind the camera, in view, still in view, far to the side, in view again. Only the changes
    // are heard: "+", then "-", then "+".
    for (const Vec3& place : {Vec3(0, 0, -9), Vec3(0, 0, 9), Vec3(1, 0, 9), Vec3(40, 0, 9), Vec3(0, 0, 9)}) {
        loot.SetPosition(place);
        world.Step();
    }
    // Switching off brings no "-", yet coming back does bring a new "+", although the entity
    // stands where it was.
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
    // Compared exactly: after 0.7 seconds, past the fade of 0.5, no remainder of the shake may be
    // left in the view.
    EXPECT_EQ(camera.View(), rest);
}

TEST_F(Effects, TheCombinerMergesPerCellInPlaceAndCanBeUndone) {
    // The null entry must be passed over. It also shifts the tiles by one, so sources[1] is the
    // tile at x 1.
    std::vector<Entity*> sources{nullptr};
    for (const float x : {1.0f, 3.0f, 21.0f}) {
        sources.push_back(&Entity::Create("Tile").SetPosition({x, 0, 1}).Add<MeshRenderer>(PlaneMesh()).GetEntity());
    }
    MeshCombiner combiner;
    combiner.container = Entity::Create("Container").SetPosition({0, 50, 0});
    combiner.Combine(sources, {.cellSize = 10});

    Entity& combined = *combiner.Parents().at(0);
    ASSERT_EQ(combined.ChildCount(), 2);
    // With cells of 10, the tiles at x 1 and 3 merge, centred on 2, and the one at 21 stays apart.
    // The height stays 0 although the container stands at 50.
    EXPECT_EQ(combined.Child(0).Get<MeshRenderer>()->WorldBounds().Center(), Vec3(2, 0, 1));
    EXPECT_FALSE(sources[1]->Get<MeshRenderer>()->IsEnabled());
    // The sources were only disabled, not taken away, which is what makes undoing possible.
    combiner.Remove(combined);
    EXPECT_TRUE(sources[1]->Get<MeshRenderer>()->IsEnabled());
}

// A merged mesh is drawn with its screen edge from the corners, and before the floor, only while no side of it is
// long, so one prop of large faces must not take that from the small ones beside it.
TEST_F(Effects, TheCombinerKeepsLargeFacesApartFromSmallOnes) {
    std::vector<Entity*> sources;
    // All three tiles fall into one cell of 10, so only the size of their faces can part them.
    for (const auto& [x, scale] : {std::pair(1.0f, 1.0f), {3.0f, 3.0f}, {5.0f, 1.0f}}) {
        Entity& tile = Entity::Create("Tile").SetPosition({x, 0, 1}).SetLocalScale(Vec3(scale));
        sources.push_back(&tile.Add<MeshRenderer>(PlaneMesh()).GetEntity());
    }
    MeshCombiner combiner;
    combiner.Combine(sources, {.cellSize = 10});

    Entity& combined = *combiner.Parents().at(0);
    ASSERT_EQ(combined.ChildCount(), 2);
    std::vector<std::pair<std::size_t, bool>> merged;
    for (int i = 0; i < 2; ++i) {
        const Mesh& mesh = *combined.Child(i).Get<MeshRenderer>()->mesh;
        // The number of parts tells how many tiles went into a mesh: two small ones together, the
        // large one alone.
        merged.emplace_back(mesh.parts.size(), mesh.LongestEdge() <= kSmallFace);
    }
    EXPECT_THAT(merged,
                testing::UnorderedElementsAre(std::pair(std::size_t{2}, true), std::pair(std::size_t{1}, false)));
}

TEST(Formula, FollowsPrecedenceAndRejectsWhatItCannotRead) {
    const std::string names[] = {"x"};
    const Formula::Row values[] = {{3}};
    // With x as 3, 8 - x - 1 is 4 only when read from the left; from the right it would be 6. The
    // edges of smooth may run downwards: from 4 to 2, the value 3 lies halfway and gives 0.5.
    for (const auto& [text, expected] : {std::pair("1 + 2 * x", 7.0f),
                                         {"8 - x - 1", 4},
                                         {"-(x - 1) / 4", -0.5f},
                                         {"smooth(4, 2, x) + max(x, 5)", 5.5f}}) {
        EXPECT_FLOAT_EQ(Formula(text, names).Evaluate(values)[0], expected) << text;
    }
    // Nothing, an unknown name, a missing operand, an open bracket, two values in a row, too few
    // arguments, an unknown function. The constructor must throw, so a bad formula is caught
    // before it is evaluated.
    for (const char* text : {"", "y", "x +", "(x", "x x", "max(x)", "nothing(x)"}) {
        EXPECT_THROW(Formula(text, names), FormulaError) << text;
    }
}

}  // namespace
}  // namespace ember
