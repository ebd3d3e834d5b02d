/*
 * Checks agents that walk a navigation mesh built from boxes: routing round a wall, goals out of
 * reach, halting, being shoved and losing the mesh. The fixture adds its mesh before a test body
 * runs, and agents are then created on it as components of entities. Walking happens as the world
 * is stepped, so the tests read positions after Step or Run.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

// The box is centred on its point, so its top lies at center.y + size.y / 2: -0.5 + 0.5 = 0 for
// the hall.
NavSource Box(Vec3 center, Vec3 size, bool walkable = true) {
    return {.matrix = ComposeMatrix(center, kNoRotation, kOne), .boxSize = size, .walkable = walkable};
}

// A hall with a wall across most of its middle, and an island beside it.
class NavigationTest : public WorldTest {
protected:
    static NavAgent& AgentAt(Vec3 position) {
        NavAgent& agent = Entity::Create("Agent").SetPosition(position).Add<NavAgent>();
        agent.speed = 6;
        return agent;
    }

    // The floor spans -15 to 15 in x and z and the wall z -15 to 9, so the way round is the gap
    // from 9 to 15. The island begins at x = 22, 7 metres off the floor.
    Navigation::MeshHandle mesh = Navigation::AddMesh(
        {Box({0, -0.5f, 0}, {30, 1, 30}), Box({0, 1.5f, -3}, {4, 3, 24}, false), Box({25, -0.5f, 0}, {6, 1, 6})});
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallAtAnySpeed) {
    for (const float speed : {6.0f, 100.0f}) {
        NavAgent& agent = AgentAt({-8, 0, -8});
        agent.speed = speed;
        // SetDestination has to set a stopped agent going again, or the path would never be
        // finished.
        agent.Stop();
        ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
        EXPECT_EQ(agent.Status(), PathStatus::Complete);
        // Straight through the wall is 16; round its end at z = 9 is at least 2 * sqrt(8 * 8 + 17
        // * 17), about 37.6.
        EXPECT_GT(agent.RemainingDistance(), 36);
        for (int frame = 0; frame < 600 && agent.HasPath(); ++frame) {
            world.Step();
            ASSERT_TRUE(Navigation::Sample(agent.Position(), 0.05f));
            ASSERT_NEAR(agent.Position().y, 0, 0.02f);
        }
        EXPECT_FALSE(agent.HasPath());
        EXPECT_LT(Distance(agent.Position(), {8, 0, -8}), 0.2f);
        EXPECT_LT(agent.GetEntity().Forward().z, 0);
        agent.GetEntity().DestroyNow();
    }
}

TEST_F(NavigationTest, WhatCannotBeReachedIsNotComplete) {
    EXPECT_EQ(Navigation::FindPath({8, 0, 0}, {25, 0, 0}).status, PathStatus::Partial);
    EXPECT_EQ(Navigation::FindPath({8, 0, 0}, {500, 0, 0}).status, PathStatus::Invalid);
    EXPECT_FALSE(Navigation::Sample({0, 0, -3}, 1)) << "the inside of a wall is no floor";
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndPassesAnObstacle) {
    NavObstacle& obstacle = Entity::Create("Obstacle").SetPosition({8, 0, 0}).Add<NavObstacle>();
    NavAgent& agent = AgentAt({8, 0, -10});
    agent.SetDestination({8, 0, 10});
    world.Run(0.5f);
    agent.Stop();
    world.Run(0.5f);
    const Vec3 halted = agent.Position();
    world.Run(1);
    EXPECT_EQ(agent.Position(), halted);
    agent.Resume();
    float closest = 100;
    for (int frame = 0; frame < 360; ++frame) {
        world.Step();
        closest = std::min(closest, Distance(agent.Position(), obstacle.Position()));
    }
    EXPECT_GT(closest, 0.8f);
    EXPECT_NEAR(agent.Position().z, 10, 0.2f);
}

TEST_F(NavigationTest, AShovedAgentSlidesButStaysOnTheMesh) {
    NavAgent& agent = AgentAt({10, 0, 0});
    Body& body = agent.GetEntity().Add<Body>(Body::Setup{.gravity = false});
    body.SetVelocity({10, 0, 0});
    world.Run(1);
    // Unchecked, 10 metres a second would carry it to x = 20; the floor ends at 15.
    EXPECT_GT(agent.Position().x, 14);
    EXPECT_LT(agent.Position().x, 15);
}

TEST_F(NavigationTest, AgentsOutliveTheirMesh) {
    NavAgent& agent = AgentAt({8, 0, 0});
    agent.SetDestination({8, 0, 10});
    Navigation::RemoveMesh(mesh);
    EXPECT_FALSE(agent.SetDestination({8, 0, 5}));
    EXPECT_FALSE(agent.Warp({100, 0, 0}));
    world.Run(0.1f);

    Navigation::AddMesh({Box({200, 1.5f, 0}, {10, 1, 10})});
    EXPECT_TRUE(agent.Warp({200, 3, 0}));
    // The new floor's top is at 1.5 + 0.5 = 2, and the warp from y = 3 settles on it.
    EXPECT_NEAR(agent.Position().y, 2, 0.02f);
    EXPECT_TRUE(agent.SetDestination({202, 2, 2}));
}

}  // namespace
}  // namespace ember
