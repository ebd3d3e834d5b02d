// How fast and how far the hero's body goes: the speeds that the states steer it at, and the pushes that its drag
// slows.
#include <fmt/format.h>

#include <array>

#include "dev/pilot/hands.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/training_test.h"

namespace ember {
namespace {

class Movement : public TrainingTest {
protected:
    float Along() const { return glm::dot(hero.Position(), TrainingGround::Ahead()); }

    // Units a second along the way ahead, measured on the body over a second once it is under way.
    float SpeedUnderWay() {
        driver.SetStick({1, 0});
        driver.Wait(0.3f);
        const float from = Along();
        driver.Wait(1);
        const float speed = Along() - from;
        driver.SetStick({0, 0});
        return speed;
    }

    // Metres along the way ahead from here until the hero stands again.
    float Travel(int button) {
        const float from = Along();
        Press(button);
        EXPECT_TRUE(WaitFor(hero.state_Idle, 4));
        driver.Wait(0.3f);
        return Along() - from;
    }
};

// Solids standing about the hero's starting place, as a level's walls and props do.
class Surroundings : public Movement {
protected:
    ~Surroundings() override {
        if (solids) solids->DestroyNow();
    }

    // Brings the hero back to the start, which the solids are placed from.
    void Restart() {
        if (solids) solids->DestroyNow();
        ground.Reset();
        start = hero.Position();
    }

    // `at` is metres ahead and to the side of the start; the solid is turned by `yaw` degrees.
    void AddSolid(Vec2 at, Vec2 size, float yaw = 0) {
        if (!solids) solids = Scenes::MainRoot().AddChild("Solids");
        Entity& solid = solids->AddChild("Solid").SetLayer("Wall");
        solid.SetPosition(start + ahead * at.x + side * at.y + kUp * 2.0f)
            .SetRotation(LookRotation(ahead) * Euler(0, yaw, 0));
        solid.Add<BoxCollider>(Vec3(size.y, 8, size.x));
    }

    // A solid as a level laid it, where a walk that way started from `from`.
    void AddLaid(Vec3 from, Vec3 way, Vec3 centre, Quat rotation, Vec3 size) {
        if (!solids) solids = Scenes::MainRoot().AddChild("Solids");
        const Quat toHere = LookRotation(ahead) * glm::inverse(LookRotation(way));
        Entity& solid = solids->AddChild("Solid").SetLayer("Wall");
        solid.SetPosition(start + toHere * (centre - from)).SetRotation(toHere * rotation);
        solid.Add<BoxCollider>(size);
    }

    // A solid square to the world's lines, as a level lays its walls, where a walk started from `from`: its extent in
    // X and Z, as walk-probe's verbose lines print it.
    void AddListed(Vec3 from, Vec2 x, Vec2 z) {
        if (!solids) solids = Scenes::MainRoot().AddChild("Solids");
        Entity& solid = solids->AddChild("Solid").SetLayer("Wall");
        solid.SetPosition(start + Vec3((x[0] + x[1]) / 2, 2.5f, (z[0] + z[1]) / 2) - Flat(from));
        solid.Add<BoxCollider>(Vec3(x[1] - x[0], 8, z[1] - z[0]));
    }

    // Metres ahead and to the side after running that way for that long.
    Vec2 Run(Vec3 way, float seconds) {
        Hands hands(driver);
        hands.Steer(way);
        driver.Wait(seconds);
        hands.LetGo();
        const Vec3 moved = hero.Position() - start;
        return {glm::dot(moved, ahead), glm::dot(moved, side)};
    }

    Vec3 start{0};
    const Vec3 ahead = TrainingGround::Ahead();
    const Vec3 side = Normalized(glm::cross(kUp, TrainingGround::Ahead()));
    const Vec3 slant = Normalized(ahead + side);
    Ref<Entity> solids;
};

// A player at the keys runs into a post dead on, or slants along a wall lined with shelves, and expects to get past.
TEST_F(Surroundings, TheHeroGetsPastAPostOrTheEndOfAShelfButAWallStopsIt) {
    struct Post {
        const char* what;
        float yaw, across, size;
    };
    for (const Post& post : {Post{"a post, face on", 0, 0, 0.6f},
                             {"a post, corner on", 45, 0, 0.6f},
                             {"a post, off its middle", 45, -0.15f, 0.6f},
                             {"a column", 0, 0.1f, 0.9f}}) {
        Restart();
        AddSolid({3, post.across}, Vec2(post.size), post.yaw);
        EXPECT_GT(Run(ahead, 1.2f).x, 6) << post.what;
    }

    Restart();
    AddSolid({0, 0.46f + 0.5f}, {40, 1});  // a wall that the hero brushes
    AddSolid({5, 0.46f}, {1, 1.2f});       // a shelf against it, 0.6 m deep, which reaches past the hero's middle
    EXPECT_GT(Run(slant, 1.5f).x, 8) << "slanting along the wall, past the shelf";

    Restart();
    AddSolid({3, 0}, {1, 8});
    const Vec2 atWall = Run(ahead, 1);
    EXPECT_NEAR(atWall.x, 3 - 0.5f - 0.45f, 0.05f) << "a wall met head on stops the hero";
    EXPECT_NEAR(atWall.y, 0, 0.02f);

    Restart();
    AddSolid({3, 0}, {1, 8});
    AddSolid({0, 1.5f}, {8, 1});
    const Vec2 inCorner = Run(slant, 1);
    EXPECT_NEAR(glm::distance(Run(slant, 0.5f), inCorner), 0, 0.02f) << "a corner holds the hero still";
}

// Two keys held at once run almost along a wall under the slanted camera, pressing into it a little. A wall's pieces do
// not all lie flush, and props stand out of it: the hero slides on past them, and still stops in a room's corner.
TEST_F(Surroundings, TheHeroSlidesAlongAWallPastWhatStandsOutOfIt) {
    struct Lip {
        const char* what;
        float standsOut, wide;
    };
    const Vec3 almostAlong = Normalized(ahead * 0.99f + side * 0.13f);
    for (const Lip& lip : {Lip{"a jamb a few centimetres proud", 0.04f, 1},
                           {"a lip of a hand's breadth", 0.12f, 0.9f},
                           {"an anvil", 1.2f, 1},
                           {"a cask", 1.5f, 1.6f}}) {
        for (const Vec3& way : {almostAlong, slant}) {
            Restart();
            AddSolid({0, 0.46f + 0.5f}, {40, 1});
            AddSolid({4, 0.46f + 0.5f - lip.standsOut}, {lip.wide, 1});
            const Vec2 moved = Run(way, 1.5f);
            EXPECT_GT(moved.x, 8) << lip.what << (way == slant ? ", slanting" : ", almost along");
            EXPECT_LT(moved.y, 0.02f) << "through the wall";
        }
    }

    // A chest stops the hero alone, and the hero steps out past it as past any prop against the wall.
    Restart();
    AddSolid({0, 0.46f + 0.5f}, {40, 1});
    AddSolid({4, 0.46f - 0.05f - 0.46f}, {1.4f, 0.92f});
    solids->Children().back()->SetLayer("HeroOnly");
    EXPECT_GT(Run(almostAlong, 2).x, 8) << "past a chest against the wall";

    // A barrel a hand's breadth off the wall, turned so that its face meets the keys square on: which side the wall is
    // on is felt, not read from a lean that the barrel does not give, and the hero steps out past it.
    Restart();
    AddSolid({0, 0.46f + 0.5f}, {40, 1});
    AddSolid({4, 0.46f - 0.07f - 0.53f}, {1, 1.06f}, 7.5f);
    EXPECT_GT(Run(almostAlong, 2).x, 8) << "past a barrel met square on";

    // Slanting into a wall, to sacks turned on the diagonal against it, whose near side meets the slant square on and
    // leaves a pocket between it and the wall: the hero steps out far enough to pass their far corner and goes on along
    // the wall beyond them, at any speed that boots give.
    const Vec3 cellarWalk{12, 0, 1}, down = Normalized(Vec3(-1, 0, -1));
    const Vec3 lowWall{3.2f, 8, 0.9f};
    const float bootsWorn = hero.fMoveSpeed;
    for (const int bootsPercent : {0, 11, 20, 30}) {
        Restart();
        hero.SetMoveSpeed(bootsPercent);
        AddLaid(cellarWalk, down, {10.5f, 2.5f, -0.35f}, Quat(1, 0, 0, 0), lowWall);
        AddLaid(cellarWalk, down, {13.5f, 2.5f, -0.35f}, Quat(1, 0, 0, 0), lowWall);
        AddLaid(cellarWalk, down, {10.5f, 2.5f, 0.75f}, LookRotation({-0.718f, 0, 0.696f}), {1.1f, 8, 1.1f});
        EXPECT_GT(Run(ahead, 2).x, 4) << "past sacks turned on the diagonal, " << bootsPercent << " % faster";
    }
    hero.fMoveSpeed = bootsWorn;

    // Rock walls in a cave are laid a few degrees off the room's lines and tipped a little: along one turned away from
    // the keys' lean, into a doorway whose side stands a little proud of it.
    const Vec3 rock{3.2f, 8, 0.9f};
    Restart();
    AddLaid({40.5f, 0.99f, 86}, {1, 0, 0}, {42.491f, 3.472f, 85.358f}, Quat(0.71921f, -0.03846f, -0.69372f, -0.00238f),
            rock);
    AddLaid({40.5f, 0.99f, 86}, {1, 0, 0}, {43.349f, 3.472f, 84.489f}, Quat(0.02596f, -0.02603f, 0.99891f, 0.02862f),
            rock);
    EXPECT_GT(Run(almostAlong, 4).x, 4) << "into a doorway along rock turned away";

    // Pressed into a wall, sliding along it to a barrel turned on its end against the wall: the hero steps out past it,
    // and not only as far as the barrel's near corner, from where its far side would slide the hero back.
    Restart();
    const Vec3 from{30, 0, 0.92f}, left{-1, 0, 0};
    const Quat facingOut = AngleAxis(90, kUp);
    AddLaid(from, left, {26.65f, 2.5f, -1.5f}, facingOut, rock);
    AddLaid(from, left, {26.65f, 2.5f, 1.5f}, facingOut, rock);
    AddLaid(from, left, {27.7f, 2.5f, 1.5f}, AngleAxis(-50.9f, kUp), {0.8f, 8, 0.8f});
    EXPECT_GT(Run(almostAlong, 4).y, 2) << "past a barrel against the wall";
    // Pressed into the pocket between that barrel and the wall: the hero steps out until its whole body, not only a
    // thinner ball, goes by the barrel's corner on the way back to the wall.
    Restart();
    const Vec3 pocket{27.52f, 0, 0.51f};
    AddLaid(pocket, left, {26.65f, 2.5f, -1.5f}, facingOut, rock);
    AddLaid(pocket, left, {26.65f, 2.5f, 1.5f}, facingOut, rock);
    AddLaid(pocket, left, {27.7f, 2.5f, 1.5f}, AngleAxis(-50.9f, kUp), {0.8f, 8, 0.8f});
    EXPECT_GT(Run(almostAlong, 2).y, 2.5f) << "out of the pocket beside the barrel";

    // Slanting along a wall to sacks turned against it, whose far side meets the way back to the wall head-on: the hero
    // steps out and along past them, not only beyond their near corner, and goes on along the wall.
    Restart();
    const Vec3 sackWalk{-64, 0, 84}, east{1, 0, 0};
    const Quat facingWest = AngleAxis(-90, kUp);
    AddLaid(sackWalk, east, {-62.65f, 2.5f, 85.5f}, facingWest, rock);
    AddLaid(sackWalk, east, {-62.65f, 2.5f, 82.5f}, facingWest, rock);
    AddLaid(sackWalk, east, {-63.7f, 2.5f, 82.5f}, AngleAxis(-47.6f, kUp), {1.1f, 8, 1.1f});
    EXPECT_GT(Run(slant, 2.5f).y, 2.5f) << "past sacks against the wall";

    // Pressing at a wall with a shelf against it, leaning towards the shelf and the doorway beyond it: the hero slides
    // along the wall and the shelf's front into the doorway, and never steps back the other way.
    Restart();
    AddSolid({3.5f, 2.5f}, {1, 11});
    AddSolid({2.7f, -1.3f}, {0.6f, 2});
    const Vec2 throughDoorway = Run(Normalized(ahead * 0.99f - side * 0.13f), 4);
    EXPECT_GT(throughDoorway.x, 4.5f) << "at " << throughDoorway.y;

    Restart();
    AddSolid({0, 0.46f + 0.5f}, {40, 1});
    AddSolid({3, 0}, {1, 8});
    const Vec2 inCorner = Run(almostAlong, 1);
    EXPECT_NEAR(glm::distance(Run(almostAlong, 0.5f), inCorner), 0, 0.02f) << "a corner holds the hero still";
}

// Pressed by two keys into a wall beside a doorway, leaning towards the opening, where the wall's next piece stands
// flush with the first, as a floor laid them: the body reaches a little into the wall and feels that piece's edge,
// which is no lip to step out past and away from the doorway. The hero slides along the wall into the doorway and never
// steps back from it, from wherever it meets the wall and at every speed that boots give.
TEST_F(Surroundings, TheHeroPressedIntoAWallOfFlushPiecesSlidesIntoTheDoorwayBeside) {
    const Vec2 pieces[][2] = {{{92.9f, 96.1f}, {131.9f, 132.8f}},   // the doorway's side
                              {{92.9f, 93.8f}, {131.9f, 135.1f}},   // the wall pressed into
                              {{91.7f, 92.8f}, {133.7f, 134.8f}}};  // a crucible against it
    const Vec3 way = Normalized(Vec3(0.99f, 0, -0.13f));
    for (const Vec3& from : {Vec3(91.5f, 0, 133.04f), Vec3(90, 0, 133.04f), Vec3(91.5f, 0, 133.4f)}) {
        for (const int bootsPercent : {0, 11, 20, 30}) {
            Restart();
            const float bootsWorn = hero.fMoveSpeed;
            hero.SetMoveSpeed(bootsPercent);
            for (const auto& [x, z] : pieces) AddListed(from, x, z);
            Hands hands(driver);
            hands.Steer(way);
            float farthest = 0, back = 0;
            for (int step = 0; step < 25; ++step) {
                driver.Wait(0.1f);
                const float along = glm::dot(hero.Position() - start, way);
                farthest = std::max(farthest, along);
                back = std::max(back, farthest - along);
            }
            hands.LetGo();
            hero.fMoveSpeed = bootsWorn;
            const Vec3 at = from + Flat(hero.Position() - start);
            const std::string where = fmt::format("from {} {}, {} % faster: at {:.2f} {:.2f}, back {:.2f}", from.x,
                                                  from.z, bootsPercent, at.x, at.z, back);
            EXPECT_TRUE(at.x > 94.5f && at.z < 132) << "through the doorway " << where;
            EXPECT_LT(back, 0.5f) << where;
        }
    }
}

// Run by two keys into a room's corner, where a low wall along the way meets the end of a short wall across it beyond
// which a way opens: the hero goes round that far end, as a player pressing past it means; where the wall across runs
// on further than a pillar or a wall's last piece, the corner still holds the hero.
TEST_F(Surroundings, TheHeroPressedIntoACornerGoesRoundAShortWallAcrossIt) {
    const Vec3 almostAlong = Normalized(ahead * 0.99f + side * 0.13f);
    for (const float length : {3.2f, 1.2f}) {
        Restart();
        AddSolid({0, 0.46f + 0.5f}, {40, 1});
        AddSolid({1.45f, 1.46f - length * 0.5f}, {0.9f, length});
        const Vec2 moved = Run(almostAlong, 1.2f);
        EXPECT_GT(moved.x, 3) << "round a wall " << length << " m long, at " << moved.y;
        EXPECT_LT(moved.y, 0.02f) << "through the low wall";
    }

    Restart();
    AddSolid({0, 0.46f + 0.5f}, {40, 1});
    AddSolid({1.45f, 1.46f - 3.0f}, {0.9f, 6});
    const Vec2 inCorner = Run(almostAlong, 1);
    EXPECT_NEAR(glm::distance(Run(almostAlong, 1), inCorner), 0, 0.02f) << "a long wall's corner holds the hero";
}

// The crystal that grows in a room's corner, as the mine lays it: where its middle stands from the corner, along each
// wall, and the side of its square.
struct CornerCrystal {
    float fromWalls, side;
};
CornerCrystal MineCornerCrystal() {
    const float solid = LoadAsset("dungeons/props.json")["crystals"]["solid"][0].AsFloat();
    for (const Json& theme : LoadAsset("dungeons/floors/CrystalMine.json")["themes"].Items()) {
        for (const Json& entry : theme.IsArray() ? theme.Items() : std::vector<Json>{}) {
            if (entry["on"].IsString() && entry["on"].AsString() == "Nook" && entry["put"].AsString() == "crystals")
                return {1.5f - entry["at"].AsVec3().x, solid * entry.Get("size", 1.0f)};
        }
    }
    ADD_FAILURE() << "the mine puts no crystal in its rooms' corners";
    return {};
}

// Crystal Mine 92F: a room's corner tile whose far end a passage leaves by, and a crystal in its corner. Pressed by one
// key into the room's wall beside the crystal, the hero slides along it into the wedge between the two; by the key
// along the wall towards the passage he goes on, round the back of the passage's rock, which stands a little out of the
// wall there. A crystal that stood further out of its corner left him no room to step off the wall round that rock.
TEST_F(Surroundings, TheHeroWedgedBesideACornerCrystalGoesOnAlongTheWall) {
    const Vec3 in = Normalized(Vec3(1, 0, 1)), on = Normalized(Vec3(-1, 0, 1));
    const Vec2 corner(48, 69);
    const CornerCrystal crystal = MineCornerCrystal();
    const Vec2 middle = corner - Vec2(crystal.fromWalls);
    // Turned as that floor turned it.
    const Vec2 facing(-0.545f, 0.838f), across(facing.y, -facing.x);
    std::array<Vec2, 4> square{};
    int i = 0;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        square[i++] = middle + (facing * sign.x + across * sign.y) * (crystal.side * 0.5f);
    const Quat toHere = LookRotation(ahead) * glm::inverse(LookRotation(in));

    for (const Vec3& from : {Vec3(45.6f, 0, 68.2f), Vec3(45.9f, 0, 68.4f)}) {
        Restart();
        // Each solid by its corners at the body's middle height, as the floor laid them.
        const auto lay = [&](const std::array<Vec2, 4>& corners) {
            const Vec2 length = corners[1] - corners[0], width = corners[3] - corners[0];
            const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
            AddLaid(from, in, Vec3(centre.x, 2, centre.y), LookRotation(Normalized(Vec3(length.x, 0, length.y))),
                    Vec3(glm::length(width), 8, glm::length(length)));
        };
        lay({Vec2(45.639f, 68.793f), {44.739f, 68.840f}, {44.917f, 72.041f}, {45.818f, 71.994f}});  // the passage's
        lay({Vec2(48.145f, 69.859f), {48.157f, 68.959f}, {44.954f, 68.912f}, {44.942f, 69.812f}});  // the room's
        lay({Vec2(47.9f, 65.9f), {47.9f, 69.1f}, {48.8f, 69.1f}, {48.8f, 65.9f}});                  // walls
        lay(square);

        const Vec2 wedged = Run(ahead, 2);
        const Vec2 after = Run(toHere * on, 1.5f);
        const Vec3 at = from + glm::inverse(toHere) * (ahead * wedged.x + side * wedged.y);
        EXPECT_GT(glm::distance(after, wedged), 1.0f)
            << fmt::format("run up from {:.2f} {:.2f}, held at {:.2f} {:.2f}", from.x, from.z, at.x, at.z);
    }
}

// Crystal Mine 39F: pressed by two keys nearly head-on into a room's wall, leaning towards the doorway along it, the
// hero slides to what stands out of the wall there and goes round it: the doorway's jamb, the end of the passage's rock
// a little proud of the wall, which the ball meets on its rounded edge, whose slant leans back against the keys; or a
// crystal grown out of a row of ledges, whose face, square to the keys, is no wall to slide along once stepped out onto
// it. Each solid as the floor laid it, by its middle, its turn and its size.
TEST_F(Surroundings, TheHeroPressedIntoAWallGoesRoundWhatStandsOutOfIt) {
    struct Laid {
        Vec3 centre;
        Quat rotation;
        Vec3 size;
    };
    struct Place {
        const char* what;
        Vec3 way;
        std::vector<Vec3> starts;
        std::vector<Laid> solids;
        float pastX;  // how far east the hero gets beyond it
    };
    const Quat square(1, 0, 0, 0), turned(0.70711f, 0, 0.70711f, 0);
    const Place places[] = {
        {"a jamb",
         {0.99f, 0, -0.13f},
         {{115.5f, 1.9936f, 183.9f}, {114.0f, 1.9936f, 183.6f}},
         {{{117.3206f, 4.498f, 184.6716f}, {0.70914f, 0.02883f, -0.70418f, -0.02036f}, {3.2f, 8, 0.9f}},
          {{118.3229f, 4.5078f, 183.228f}, {0.01132f, -0.03402f, 0.99907f, -0.02393f}, {3.2f, 8, 0.9f}},
          {{116.05f, 5.125f, 185.05f}, {-0.6162f, 0, 0.78759f, 0}, {1, 10, 1}}},
         118.5f},
        {"a wall crystal",
         {0.13f, 0, -0.99f},
         {{30.92f, 1.9986f, 88.5f}, {30.92f, 1.9986f, 90.0f}},
         {{{32.1f, 4.345f, 87.55f}, {-0.68111f, 0, 0.73218f, 0}, {0.7504f, 7.5041f, 0.7504f}},
          {{28.5045f, 4.504f, 86.642f}, square, {3.2f, 8, 0.9f}},
          {{31.4924f, 4.4998f, 86.6435f}, square, {3.2f, 8, 0.9f}},
          {{32.6561f, 3.4933f, 85.4957f}, turned, {3.2f, 8, 0.9f}}},
         33.0f}};
    for (const Place& place : places) {
        const Vec3 way = Normalized(place.way);
        const Quat toHere = LookRotation(ahead) * glm::inverse(LookRotation(way));
        for (const Vec3& from : place.starts) {
            for (const int bootsPercent : {0, 20}) {
                Restart();
                const float bootsWorn = hero.fMoveSpeed;
                hero.SetMoveSpeed(bootsPercent);
                for (const Laid& solid : place.solids) AddLaid(from, way, solid.centre, solid.rotation, solid.size);
                Hands hands(driver);
                hands.Steer(ahead);
                driver.Wait(3);
                hands.LetGo();
                hero.fMoveSpeed = bootsWorn;
                const Vec3 at = from + glm::inverse(toHere) * Flat(hero.Position() - start);
                EXPECT_GT(at.x, place.pastX) << fmt::format("{} from {:.2f} {:.2f}, {} % faster: held at {:.2f} {:.2f}",
                                                            place.what, from.x, from.z, bootsPercent, at.x, at.z);
            }
        }
    }
}

TEST_F(Movement, TheBodyGoesAtTheSpeedThatItsStateSteers) {
    const auto expectSpeed = [&](const char* what, float perMoveSpeed) {
        const float wanted = perMoveSpeed * hero.fMoveSpeed;
        EXPECT_NEAR(SpeedUnderWay(), wanted, wanted * 0.005f) << what;
    };
    expectSpeed("running", 9);
    Hold(3);
    driver.Step();
    ASSERT_TRUE(In(hero.state_Whirlwind));
    expectSpeed("spinning", 7);
    Hold(3, false);

    ground.Reset();
    Press(5);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.bBersekShader; }, 3));
    expectSpeed("running in the berserk", 9);

    ground.WearSet(eItemSetType_SET05);
    ground.Wield(eWeaponType_Pistol);
    ground.Reset();
    Press(3);
    ASSERT_TRUE(In(hero.state_Nansa));
    expectSpeed("walking in the barrage", 7);
}

// The distances that the hero's mass and drag were chosen for.
TEST_F(Movement, PushesKeepTheirDistances) {
    struct Push {
        const char* what;
        eWeaponType weapon;
        int button;
        float enemyAt;  // metres ahead, or none at 0
        float metres;
    };
    const Push kPushes[] = {
        {"the dodge", eWeaponType_DoubleHand, 1, 0, 5.05f},
        {"the charge, up to the enemy", eWeaponType_DoubleHand, 0, 6.5f, 5.57f},
        {"a dual weapons' combo step", eWeaponType_DoubleHand, 0, 0, 0.412f},
        {"a two-handed weapon's combo step", eWeaponType_TwoHand, 0, 0, 0.564f},
        {"the slide", eWeaponType_Pistol, 1, 0, 5.72f},
    };
    for (const Push& push : kPushes) {
        ground.Wield(push.weapon);
        ground.Reset();
        if (push.enemyAt > 0) ground.AddDummy(push.enemyAt);
        EXPECT_NEAR(Travel(push.button), push.metres, push.metres * 0.02f) << push.what;
    }
}

}  // namespace
}  // namespace ember
