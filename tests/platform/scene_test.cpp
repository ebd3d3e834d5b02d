/*
 * Runs entities, their components and coroutine routines through a stepped test world and checks
 * what happened, and in which order. Most tests use a component that writes each hook, message and
 * routine step into a diary as "name what", so a test compares one list of strings. The fixture
 * owns that diary and a template that builds a small family of entities writing in it. Creating an
 * object already writes entries, so tests clear the diary before the actions they care about, then
 * step or run the world and compare.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Diary = std::vector<std::string>;

struct Diarist : Component {
    // Makes Note answer the message "Say", which is how SendByName("Kept", "Say", "hello") ends up
    // in the diary as "Kept hello".
    explicit Diarist(Diary& diary) : diary(diary) { Handle("Say", &Diarist::Note); }
    void Note(const std::string& what) { diary.push_back(GetEntity().Name() + " " + what); }
    void OnCreate() override {
        // Taken inside the hook, so a test can tell whether the entity already stood in its place
        // when OnCreate ran.
        createdAt = Position();
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine After(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    Routine Outer() {
        co_await After(Seconds(1), "inner");
        Note("outer");
    }
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        Note("waited");
    }
    // Stops every routine of this component, itself included, while it is running. The code up to
    // the next co_await still runs, and a routine started after the stop lives on; only what
    // follows that co_await is lost.
    Routine ChangeState() {
        co_await NextFrame();
        StopAllRoutines();
        Start(After(NextFrame(), "successor"));
        Note("rest of the step");
        co_await NextFrame();
        Note("beyond the stop");
    }

    Diary& diary;
    Vec3 createdAt{0};
};

struct WithDiary {
    Diary diary;  // Outlasts the world, whose end writes in it.
};

// WithDiary comes first among the bases because bases are destroyed in reverse order: the world
// goes while the diary can still take its last entries.
class SceneTest : protected WithDiary, public WorldTest {
protected:
    // Steps once so that the create, enable and start entries are over, then clears the whole
    // diary, entries of other objects included.
    Diarist& Started(const char* name) {
        Diarist& diarist = Entity::Create(name).Add<Diarist>(diary);
        world.Step();
        diary.clear();
        return diarist;
    }

    const Template family{"Test/A", [this](Entity& entity) {
                              entity.Add<Diarist>(diary);
                              entity.AddChild("B").Add<Diarist>(diary);
                              // Switched off before the Diarist is added, so the expected lists
                              // hold entries from A and B only.
                              entity.AddChild("Hidden").SetActive(false).Add<Diarist>(diary);
                          }};
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyOnceTheTemplateIsWhole) {
    Entity& entity = Instantiate(family, {1, 2, 3});
    EXPECT_THAT(diary, ElementsAre("A create", "B create", "A enable", "B enable"));
    EXPECT_EQ(entity.Find("B")->Get<Diarist>()->createdAt, Vec3(1, 2, 3));
    EXPECT_FALSE(FindEntity("A/Hidden"));
    EXPECT_TRUE(entity.Find("Hidden"));

    diary.clear();
    world.Run(0.1f);
    // Off and on again gives a second disable and enable but no second start. The destroy entries
    // are expected after the step, each entity being disabled first.
    entity.SetActive(false).SetActive(true).Destroy();
    world.Step();
    EXPECT_THAT(diary, ElementsAre("A start", "B start", "A disable", "B disable", "A enable", "B enable", "A disable",
                                   "B disable", "A destroy", "B destroy"));
}

TEST_F(SceneTest, AWrongPathNamesWhatWasSoughtAndWhoSoughtIt) {
    Entity& entity = Instantiate(family, Vec3());
    // The message must name the path and the place of the arrow that failed, so each arrow below
    // shares its source line with __LINE__.
    const auto sought = [](std::string what, int line) {
        return ThrowsMessage<NoneError>(
            AllOf(HasSubstr(what), HasSubstr(fmt::format("tests/platform/scene_test.cpp:{}", line))));
    };
    EXPECT_THAT([&] { entity.Find("B/Renamed")->SetName("C"); }, sought("\"B/Renamed\" below \"A\"", __LINE__));
    EXPECT_THAT([] { FindEntity("A/Hidden")->SetName("C"); }, sought("\"A/Hidden\" in any scene", __LINE__));
    EXPECT_NO_THROW(entity.Find("B")->SetName("C"));
}

TEST_F(SceneTest, UsingADestroyedObjectEndsOnlyThatHook) {
    struct Careless : Component {
        void OnUpdate() override {
            ++begun;
            target->SetName("Renamed");
            ++finished;
        }
        Ref<Entity> target;
        int begun = 0, finished = 0;
    };
    Entity& target = Started("Target").GetEntity();
    Careless& careless = Entity::Create("Careless").Add<Careless>();
    careless.target = target;
    ASSERT_TRUE(FindSingleton<Diarist>());
    careless.target->Destroy();
    EXPECT_TRUE(careless.target);

    // Must exist before the steps whose errors it collects. The first update still finds its
    // target; the second throws at the arrow, leaving begun at 2 and finished at 1, with one error
    // logged.
    const Log::Capture log;
    world.Step();
    world.Step();
    EXPECT_FALSE(careless.target);
    EXPECT_FALSE(FindSingleton<Diarist>());
    EXPECT_EQ(careless.begun, 2);
    EXPECT_EQ(careless.finished, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"Careless\"")));
}

TEST_F(SceneTest, StopAllFromWithinFinishesTheStepAndSparesLaterRoutines) {
    Diarist& a = Started("A");
    a.Start(a.Outer());
    a.Start(a.ChangeState());
    // Invoke is not ended by StopAllRoutines: the call at 1.5 s comes within the 2 s run, whereas
    // Outer, due at 1 s, is stopped on an early frame.
    a.Invoke("late", 1.5f, [&a] { a.Note("invoked"); });
    world.Run(2);
    EXPECT_THAT(diary, ElementsAre("A rest of the step", "A successor", "A invoked"));
}

TEST_F(SceneTest, RoutinesEndWithTheirNameTheirEntityOrTheirObject) {
    Diarist &a = Started("A"), &b = Started("B"), &c = Started("C");
    a.Start("twice", a.Outer());
    a.Start("twice", a.Outer());
    a.Start(a.Outer());
    // Ends both routines named "twice"; the unnamed one goes on and gives the single "inner" and
    // "outer".
    a.StopRoutine("twice");
    a.Start(a.WaitFor(b.Start(b.Outer())));
    // Switching B off ends its routine for good, and A's wait for it counts as over, hence
    // "waited" long before the 1 s mark.
    b.GetEntity().SetActive(false).SetActive(true);
    // Started on A but written against C's members, so it has to end with C, though A lives on.
    a.Start(c.Outer());
    c.GetEntity().DestroyNow();
    diary.clear();
    world.Run(2);
    EXPECT_THAT(diary, ElementsAre("A waited", "A inner", "A outer"));
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyFramesAndRealTimePass) {
    Diarist& a = Started("A");
    Time::SetScale(0);
    // Even a wait of zero seconds holds while scaled time stands still; it ends in the step after
    // the scale returns to 1.
    a.Start(a.After(Seconds(0), "scaled"));
    a.Start(a.After(RealSeconds(0.5f), "real"));
    a.Start(a.After(NextFrame(), "frame"));
    world.Run(0.5f);
    EXPECT_THAT(diary, ElementsAre("A frame", "A real"));
    Time::SetScale(1);
    world.Step();
    EXPECT_EQ(diary.back(), "A scaled");
}

TEST_F(SceneTest, ASceneChangeSparesOnlyWhatIsKept) {
    Scenes::Register("Next", [](Entity& root) { root.AddChild("Floor"); });
    Scenes::Register("Arena", [](Entity& root) { root.AddChild("Sand"); });
    Started("Gone");
    Scenes::KeepAcrossScenes(Started("Kept").GetEntity());
    Scenes::Load("Next");
    Scenes::LoadOnTop("Arena");
    world.Step();
    EXPECT_TRUE(SendByName("Kept", "Say", "hello"));
    EXPECT_THAT(diary, ElementsAre("Gone disable", "Gone destroy", "Kept hello"));
    EXPECT_TRUE(FindEntity("Sand"));
    Scenes::Unload("Arena");
    world.Step();
    EXPECT_FALSE(FindEntity("Sand"));
    EXPECT_TRUE(FindEntity("Floor"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Entity& parent = Entity::Create("Parent").SetLocalPose({5, 0, 0}, Euler(0, 90, 0), Vec3(2));
    EXPECT_LT(Distance(parent.Forward(), kRight), 1e-5f);
    Entity& child = Entity::Create("Child").SetLocalPose({7, 1, 0}, Euler(10, 20, 30), kOne);
    child.SetParent(parent);
    // The child lies (2, 1, 0) from the parent. The parent's forward points along x, so that is 1
    // up and 2 forward, halved by the scale of 2 to (0, 0.5, 1).
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0.5f, 1}), 1e-5f);
    EXPECT_LT(Distance(ToEuler(child.Rotation()), {10, 20, 30}), 1e-2f);
    EXPECT_EQ(child.WorldScale(), kOne);
}

TEST_F(SceneTest, APoolTakesBackWhateverIsSwitchedOff) {
    Pool& pool = Entity::Create("Pool").Add<Pool>(family, 2, false);
    Entity& marker = Entity::Create("Marker").SetPosition({4, 0, 0});
    const Ref<Entity> first = pool.Take(marker), second = pool.Take(kZero);
    EXPECT_EQ(first->Get<Diarist>()->createdAt, marker.Position());
    EXPECT_EQ(first->Get<Pooled>()->takenAt.Get(), &marker);
    EXPECT_FALSE(pool.Take(kZero));

    // Switching off twice must give the object back once only: the next Take gets it, and the one
    // after finds the pool of two empty.
    second->SetActive(false).SetActive(false);
    EXPECT_EQ(pool.Take(kZero), second);
    EXPECT_FALSE(pool.Take(kZero));
    pool.DisableAll();
    EXPECT_TRUE(pool.InUse().empty());
    EXPECT_TRUE(Entity::Create("Growing").Add<Pool>(family, 0, true).Take(kZero));
}

}  // namespace
}  // namespace ember
