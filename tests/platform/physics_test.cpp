/*
 * Drives the physics world through entities with colliders and bodies, then reads back positions,
 * velocities and the messages that colliders deliver. A Witness component counts those messages
 * and may react to an entry, for example by switching a shot off. Contacts and motion come from
 * stepping the world, so each test builds its scene, steps, and only then checks; the ray and
 * sphere queries are asked directly, without a step.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "support/world_test.h"

namespace ember {
namespace {

struct Witness : Component {
    void OnTriggerEnter(Collider& other) override {
        ++entries;
        // The entry is counted before the callback runs, so it stands even if the callback
        // switches the entity off.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++collisions; }
    int entries = 0, exits = 0, collisions = 0;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public WorldTest {
protected:
    // The entity is named after its layer, and the size is that of the whole box, centred on the
    // position.
    static Entity& Box(std::string_view layer, Vec3 position, Vec3 size, bool trigger = false) {
        Entity& entity = Entity::Create(std::string(layer)).SetLayer(layer).SetPosition(position);
        entity.Add<BoxCollider>(size).SetTrigger(trigger);
        return entity;
    }
    // A little over the fixed step of 0.02 s, so that rounding cannot leave a call without one.
    // The surplus adds up to a whole extra step only after 200 calls.
    void FixedStep() { world.Step(0.0201f); }
};

TEST_F(PhysicsTest, EverySwitchOnOrLayerChangeIsAFreshEntry) {
    Entity& enemy = Box("Coll_Enemy", kZero, kOne);
    enemy.Add<Body>(Body::Setup{.kinematic = true});
    Entity& weapon = Box("Coll_PlayerWeapon", {0.5f, 0, 0}, kOne, true);
    Witness &struck = enemy.Add<Witness>(), &striker = weapon.Add<Witness>();
    world.Run(0.2f);
    EXPECT_EQ(struck.entries, 1);
    EXPECT_EQ(striker.entries, 1);

    // Off and on again between two steps: the pair never parts in a step, yet it counts as a new
    // entry, and no exit is sent.
    weapon.SetActive(false).SetActive(true);
    FixedStep();
    EXPECT_EQ(struck.entries, 2);
    enemy.SetLayer("Ragdoll");
    FixedStep();
    EXPECT_EQ(struck.entries, 3);
    EXPECT_EQ(struck.exits, 0);

    // On this layer the two no longer meet, so the weapon is told of an exit and nothing new is
    // entered.
    enemy.SetLayer("GSW");
    FixedStep();
    EXPECT_EQ(striker.exits, 1);
    EXPECT_EQ(struck.entries, 3);
}

TEST_F(PhysicsTest, TriggersFollowTrueShapesAndAParentsScale) {
    Entity& parent = Entity::Create("Parent");
    Witness& owner = parent.Add<Witness>();
    parent.Add<Body>(Body::Setup{.kinematic = true});
    parent.AddChild("Reach").SetLayer("Targeting").Add<SphereCollider>(2.0f).SetTrigger();
    // The box's nearest corner is at (1.7, 1.7), 2.4 from the centre and so beyond the radius of
    // 2.
    Box("Coll_Enemy", {2.2f, 0, 2.2f}, kOne, true);  // Inside the sphere's bounds, outside the sphere.
    FixedStep();
    EXPECT_EQ(owner.entries, 0);
    // The sphere stays round and takes the largest axis of the scale: its radius becomes 3, past
    // the corner at 2.4. Stretched along x alone, it would still miss.
    parent.SetLocalScale({1.5f, 1, 1});
    FixedStep();
    EXPECT_EQ(owner.entries, 1);
}

TEST_F(PhysicsTest, AFastShotMeetsAThinWallBeforeWhatIsBehindIt) {
    Witness& wall = Box("Cover", {10, 0, 0}, {0.1f, 5, 5}).Add<Witness>();
    Witness& enemy = Box("Coll_Enemy", {10.5f, 0, 0}, {0.4f, 1, 1}).Add<Witness>();
    Entity& shot = Box("Coll_PlayerWeapon", kZero, Vec3(0.15f), true);
    Body& body = shot.Add<Body>(Body::Setup{.gravity = false});
    shot.Add<Witness>().onEnter = [&](Collider&) { shot.SetActive(false); };
    // At 45 metres a second a shot covers 0.9 in a step, nine times the wall's thickness. Nine
    // starts 0.1 apart try each phase of that step against the wall.
    for (int i = 0; i < 9; ++i) {
        shot.SetPosition({i * 0.1f, 0, 0}).SetActive(true);
        // A shot that hit was switched off, and it must come back without its old speed.
        EXPECT_EQ(body.Velocity(), kZero);
        body.SetVelocity({45, 0, 0});
        world.Run(0.5f);
    }
    EXPECT_EQ(wall.entries, 9);
    EXPECT_EQ(enemy.entries, 0);
}

// A shot enters the prop before the wall that it also touches within the same step, whichever was built first: one
// as thick as its step is long is looked at once a step, at its end, where it reaches the wall a little behind the
// prop too; one born touching both, its tail reaching back over the shooter, meets first what lies nearest its middle.
TEST_F(PhysicsTest, AShotEntersThePropItReachesBeforeTheWallItAlsoTouches) {
    struct Case {
        const char* name;
        float prop, wall;  // where they stand along the shot's way
        Vec3 size;
        float back;  // how far the shot's box reaches behind its head
    };
    // In the first case the front moves from 0.5 to 1.4 in the step, past the prop at 0.95 and
    // into the wall at 1.375. In the others the box spans -1.8 to 0.2 with its middle at -0.8: the
    // prop is 0.8 from there, the walls 0.9 and 0.98.
    for (const Case& shape : {Case{"within one step", 1, 1.4f, kOne, 0.5f},
                              Case{"born in both, the wall over its tail", 0, -1.7f, {2, 1, 1}, 1.8f},
                              Case{"born in both, the wall past its head", 0, 0.18f, {2, 1, 1}, 1.8f}}) {
        for (const bool wallFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << shape.name << (wallFirst ? ", wall built first" : ", prop built first"));
            Entity* wall = nullptr;
            if (wallFirst) wall = &Box("Cover", {shape.wall, 0, 0}, {0.05f, 5, 5});
            Witness& prop = Box("BreakableObj", {shape.prop, 0, 0}, {0.1f, 2, 1}, true).Add<Witness>();
            if (!wallFirst) wall = &Box("Cover", {shape.wall, 0, 0}, {0.05f, 5, 5});
            FixedStep();
            Entity& shot = Entity::Create("Shot").SetLayer("Coll_PlayerWeapon");
            // The offset puts the box's far end `back` behind the entity's position: 2 / 2 - 1.8 =
            // -0.8 for the long shot.
            shot.Add<BoxCollider>(shape.size, Vec3(shape.size.x / 2 - shape.back, 0, 0)).SetTrigger();
            shot.Add<Body>(Body::Setup{.gravity = false}).SetVelocity({45, 0, 0});
            // Switching off at the first entry means that whichever is met second gets none, so
            // the prop's count reveals the order.
            shot.Add<Witness>().onEnter = [&](Collider&) { shot.SetActive(false); };
            FixedStep();
            EXPECT_FALSE(shot.IsActive()) << "the shot met neither";
            EXPECT_EQ(prop.entries, 1) << "the wall took the shot first";
            prop.GetEntity().DestroyNow();
            wall->DestroyNow();
            shot.DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, AThrownBodyLandsAndFallsAsleep) {
    Box("Ground", {0, -0.5f, 0}, {50, 1, 50});
    Entity& coin = Box("Fotune", {0, 1, 0}, Vec3(0.3f));
    Witness& witness = coin.Add<Witness>();
    Body& body = coin.Add<Body>(Body::Setup{.mass = 2});
    body.AddForce({300, 0, 0});
    body.AddTorque({0, 0, 6000});
    FixedStep();
    // One fixed step of the force: 300 / 2 * 0.02 = 3. The torque is far too large on purpose, to
    // reach the spin limit.
    EXPECT_FLOAT_EQ(body.Velocity().x, 3);
    EXPECT_NEAR(Length(body.AngularVelocity()), Body::kMaxSpin, 0.01);
    world.Run(4);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_GE(witness.collisions, 1);
    // Half the coin's side of 0.3, so it has come to rest on a face and not on an edge.
    EXPECT_NEAR(coin.Position().y, 0.15f, 0.03f);
    // Lying on the ground is one touch, not one a step.
    const int landings = witness.collisions;
    world.Run(1);
    EXPECT_EQ(witness.collisions, landings);
}

TEST_F(PhysicsTest, ARunnerCrossesSeamsAndADashStopsAtAWall) {
    for (int i = 0; i < 12; ++i) Box("Ground", {i * 3, -0.25f, 0}, {3, 0.5f, 3});
    Box("Wall", {30, 1.5f, 0}, {0.4f, 3, 3});
    Entity& hero = Entity::Create("Hero").SetLayer("Player");
    // Raised by one, half its height, the capsule has its foot at the entity's position, so y
    // stays 0 on the ground.
    hero.Add<CapsuleCollider>(0.4f, 2.0f, kUp);
    Body& body = hero.Add<Body>(Body::Setup{.friction = 0, .freezeRotation = true});
    for (int i = 0; i < 100; ++i) {
        body.SetVelocity({9, 0, 0});
        FixedStep();
        // Checked at each step, because a bump at a seam between two ground boxes would be gone by
        // the end of the run.
        ASSERT_NEAR(hero.Position().y, 0, 0.05f);
    }
    // 100 steps of 0.02 s at 9 metres a second.
    EXPECT_NEAR(hero.Position().x, 18, 0.4f);
    body.AddForce({2800, 0, 0});
    world.Run(1);
    // The wall's face at 29.8 less the capsule's radius of 0.4.
    EXPECT_NEAR(hero.Position().x, 29.4f, 0.3f);
    EXPECT_NEAR(hero.Position().y, 0, 0.05f);
}

TEST_F(PhysicsTest, DragSlowsWhatABodyCarriesButNotTheSpeedItIsSteeredAt) {
    Entity& runner = Entity::Create("Runner");
    Body& body = runner.Add<Body>(Body::Setup{.drag = 4.5f, .gravity = false});
    Entity& pacer = Entity::Create("Pacer");
    Body& free = pacer.Add<Body>(Body::Setup{.gravity = false});
    for (int i = 0; i < 50; ++i) {
        body.Steer({10, 0, 0});
        free.SetVelocity({10, 0, 0});
        FixedStep();
    }
    // The pacer has no drag, so equal distances show that drag took nothing from the steered body
    // in any of the steps.
    EXPECT_FLOAT_EQ(runner.Position().x, pacer.Position().x);
    EXPECT_FLOAT_EQ(body.Velocity().x, 10);
    FixedStep();
    // Steering holds for one step only; without a new call drag takes 4.5 * 0.02 = 9 percent,
    // leaving 9.1.
    EXPECT_FLOAT_EQ(body.Velocity().x, 10 * (1 - 4.5f * 0.02f)) << "let go, it slows";

    // Set rather than steered, the velocity loses its share in the very step that it was set for.
    body.SetVelocity({10, 0, 0});
    FixedStep();
    EXPECT_FLOAT_EQ(body.Velocity().x, 10 * (1 - 4.5f * 0.02f));
}

TEST_F(PhysicsTest, RaysKeepToTheirLengthAndMask) {
    Box("Ground", {2, 0, 0}, kOne);
    Entity& wall = Box("Wall", {5, 0, 0}, kOne);
    const LayerMask walls = MaskOf({"Wall"});
    EXPECT_EQ(walls, 0x20000u);
    // The wall's face is at 4.5, beyond a ray of 4. The ground box at 2 lies in the way but is not
    // in the mask.
    EXPECT_FALSE(Physics::Raycast(kZero, kRight, 4, walls));
    const auto hit = Physics::Raycast(kZero, kRight, 6, walls);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.5f, 0.02f);
    EXPECT_EQ(&hit->collider->GetEntity(), &wall);
    // Without a mask both boxes count: their facing sides, at 2.5 and 4.5, are each 1 from the
    // centre.
    EXPECT_EQ(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f).size(), 2u);
}

TEST_F(PhysicsTest, ABallRolledAlongARayMeetsWhatItsWidthTouches) {
    const Entity& wall = Box("Wall", {5, 0, 0}, kOne);
    Box("Ground", {2, 0, 0}, kOne);
    const LayerMask walls = MaskOf({"Wall"});
    const auto face = Physics::SphereCast({0, 0.3f, 0}, 0.5f, kRight, 6, walls);
    ASSERT_TRUE(face);
    // The distance is how far the ball's centre travels: the face at 4.5 less the radius of 0.5.
    EXPECT_NEAR(face->distance, 4, 0.02f);
    EXPECT_NEAR(face->normal.x, -1, 0.02f);
    EXPECT_EQ(&face->collider->GetEntity(), &wall);
    const auto edge = Physics::SphereCast({0, 0.7f, 0}, 0.5f, kRight, 6, walls);
    ASSERT_TRUE(edge) << "the ray alone passes over the box";
    // The centre passes 0.2 above the box's upper edge, so the ball touches it when the centre is
    // sqrt(0.25 - 0.04), about 0.46, short of 4.5.
    EXPECT_NEAR(edge->distance, 4.5f - std::sqrt(0.5f * 0.5f - 0.2f * 0.2f), 0.02f);
    EXPECT_FALSE(Physics::SphereCast({0, 1.1f, 0}, 0.5f, kRight, 6, walls)) << "it passes above";
    EXPECT_FALSE(Physics::SphereCast({0, 0.3f, 0}, 0.5f, kRight, 3.9f, walls)) << "it stops short";
    // The ball already reaches 0.2 into the box, so the direction alone decides: pushing on is a
    // hit at distance 0, backing away is none.
    const auto pressing = Physics::SphereCast({4.2f, 0.3f, 0}, 0.5f, kRight, 1, walls);
    ASSERT_TRUE(pressing) << "a ball that starts in the box and pushes on meets it at once";
    EXPECT_EQ(pressing->distance, 0);
    EXPECT_FALSE(Physics::SphereCast({4.2f, 0.3f, 0}, 0.5f, -kRight, 1, walls)) << "one that backs away is free";
}

}  // namespace
}  // namespace ember
