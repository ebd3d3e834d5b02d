/*
 * Drives an Animator through a small hand-made controller and checks which state it is in, how far
 * the clip has run and which events were heard. Setting the integer "state" picks a state,
 * advancing time plays its clip, and the clip's marks reach a listener on the same entity, which
 * records their numbers in order. Most cases advance the animator directly for exact times; those
 * about clocks and real models run the world instead. The last two cases test a Rig alone, showing
 * it clips and comparing the poses and matrices it gives back.
 */
#include "platform/animation/animator.h"

#include <cstdint>
#include <memory>

#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/animation/skeleton.h"
#include "platform/core/log.h"
#include "platform/modelling/model.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "support/world_test.h"

namespace ember {
namespace {

// Values of the "state" parameter, which the conditions in MakeController compare against.
enum Code { kIdle = 0, kRun = 1, kAttack = 2, kLeap = 3, kFidget = 4 };

// Every clip lasts one second.
std::shared_ptr<Controller> MakeController() {
    auto controller = std::make_shared<Controller>();
    const auto add = [&](const char* name, int code, const char* tag, std::vector<float> marks) -> ControllerState& {
        ControllerState& state = controller->states.emplace_back();
        state.name = name;
        state.tag = tag;
        // A negative code leaves the state without a condition on "state". "land" is such a state:
        // it is entered as the successor of "leap", or as the entrance in a later test.
        if (code >= 0) state.conditions = {{"state", {code}}};
        state.clip = std::make_shared<Clip>();
        state.clip->name = name;
        // Each mark carries its own time as its number, so the list of heard numbers shows which
        // marks fired and in what order.
        for (const float time : marks) state.clip->AddEvent({time, "Mark", time});
        return state;
    };
    add("idle", kIdle, "", {}).clip->loops = true;
    add("run", kRun, "", {0, 0.5f}).clip->loops = true;
    add("attack", kAttack, "Attack", {0, 0.25f, 1}).speedParameter = "AttackSpeed";
    add("fidget", kFidget, "", {}).playsOut = true;
    add("land", -1, "Attack", {0.125f});
    // "land" has to be added before this line, since it is looked up by name here.
    add("leap", kLeap, "", {0.75f}).next = controller->Find("land");
    return controller;
}

class Listener : public Component {
public:
    Listener() { Handle("Mark", &Listener::Mark); }
    void Mark(float number) {
        // Recorded before the callback runs, so a mark whose handler changes the state is still in
        // the list.
        heard.push_back(number);
        if (onMark) onMark();
    }

    std::vector<float> heard;
    std::function<void()> onMark;
};

class AnimatorTest : public WorldTest {
protected:
    using Marks = std::vector<float>;

    // Members are initialised in the order they are declared: the animator needs both the entity
    // and the controller, so it comes last. Each test gets a new fixture, and so may alter clips
    // and states freely.
    std::shared_ptr<Controller> controller = MakeController();
    Entity& entity = Entity::Create("Actor");
    Listener& listener = entity.Add<Listener>();
    Animator& animator = entity.Add<Animator>(controller);
};

TEST_F(AnimatorTest, EventsFireOncePerCrossingWhateverTheFrameLength) {
    for (const int frames : {1, 7, 300}) {
        // Passing through idle makes run start again from 0 for each frame count. The list is
        // cleared after that, yet the mark at 0 is still expected, so it is Advance that reports
        // it. In 2.25 seconds a one-second loop passes 0, 0.5, 1, 1.5 and 2, which gives five
        // marks.
        animator.SetInteger("state", kIdle);
        animator.SetInteger("state", kRun);
        listener.heard.clear();
        for (int i = 0; i < frames; ++i) animator.Advance(2.25f / frames);
        EXPECT_EQ(listener.heard, (Marks{0, 0.5f, 0, 0.5f, 0})) << frames << " frames";
    }
}

TEST_F(AnimatorTest, ReenteringRestartsAndNeverReportsTheFinishedClip) {
    animator.SetInteger("state", kAttack);
    animator.Advance(0.5f);
    // The clip is only half done, so setting the same code again does not restart it: 0.5 + 1
    // gives 1.5, and each mark is heard once.
    animator.SetInteger("state", kAttack);
    animator.Advance(1);
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 1.5f);
    EXPECT_EQ(listener.heard, (Marks{0, 0.25f, 1}));

    // Now the clip has run past its end, and the same code does restart it. A caller waiting for
    // the tag to end must not see the finished run, so Ended is false at once.
    animator.SetInteger("state", kAttack);
    EXPECT_FALSE(animator.State().Ended("Attack"));
    EXPECT_TRUE(animator.InTransition());

    animator.Advance(0.5f);
    EXPECT_FALSE(animator.InTransition());
    animator.SetInteger("state", kIdle);
    animator.SetInteger("state", kAttack);
    EXPECT_EQ(animator.State().normalizedTime, 0);
}

TEST_F(AnimatorTest, OneCodeChainsClipsEvenWithinOneFrame) {
    animator.SetInteger("state", kLeap);
    // Leap takes the first second and fires at 0.75; the remaining 0.5 carries over into land,
    // passing its mark at 0.125.
    animator.Advance(1.5f);
    EXPECT_EQ(listener.heard, (Marks{0.75f, 0.125f}));
    EXPECT_TRUE(animator.State().IsTag("Attack"));
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, AStateThatPlaysOutOutlastsItsCodeButYieldsToAnother) {
    animator.SetInteger("state", kFidget);
    animator.SetInteger("state", kIdle);
    // Idle was asked for at once, but fidget holds until its one second is over: still there at
    // 0.9, gone at 1.1.
    animator.Advance(0.9f);
    EXPECT_EQ(animator.State().name, "fidget");
    animator.Advance(0.2f);
    EXPECT_EQ(animator.State().name, "idle");

    animator.SetInteger("state", kFidget);
    animator.SetInteger("state", kIdle);
    animator.SetInteger("state", kRun);
    animator.Advance(2);
    EXPECT_EQ(animator.State().name, "run");
}

TEST_F(AnimatorTest, SpeedsAndClocks) {
    animator.SetInteger("state", kAttack);
    animator.SetFloat("AttackSpeed", 2);
    animator.speed = 0;
    world.Run(0.2f);
    EXPECT_TRUE(listener.heard.empty());

    animator.speed = 1;
    Time::SetScale(0);
    world.Run(0.2f);
    EXPECT_TRUE(listener.heard.empty());

    animator.unscaledTime = true;
    world.Run(0.2f);
    // Only this last 0.2 seconds counts, at speed 2: 0.4. The second spent disabled below adds
    // nothing, and a further 0.1 seconds brings it to 0.6. The tolerance of 0.04 is 0.02 seconds
    // of clock time.
    EXPECT_NEAR(animator.State().normalizedTime, 0.4f, 0.04f);

    animator.SetEnabled(false);
    world.Run(1);
    animator.SetEnabled(true);
    world.Run(0.1f);
    EXPECT_NEAR(animator.State().normalizedTime, 0.6f, 0.04f);
}

TEST_F(AnimatorTest, AHandlerThatChangesStateSilencesTheOldClip) {
    // The mark at 0 switches to idle in the middle of a two-second advance, so attack's marks at
    // 0.25 and 1 must not follow.
    listener.onMark = [&] { animator.SetInteger("state", kIdle); };
    animator.SetInteger("state", kAttack);
    animator.Advance(2);
    EXPECT_EQ(listener.heard, Marks{0});
}

TEST_F(AnimatorTest, AddedEventsAtOneTimeKeepTheirOrder) {
    // Attack already has a mark at 0.25; the odd number tells the added one apart, and it must
    // come second.
    animator.FindClip("attack")->AddEvent({0.25f, "Mark", -350});
    animator.SetInteger("state", kAttack);
    animator.Advance(1);
    EXPECT_EQ(listener.heard, (Marks{0, 0.25f, -350, 1}));
}

TEST_F(AnimatorTest, AnEventThatNothingHandlesIsNamedWithItsClip) {
    {
        // The block ends this capture before the next begins, so the later count of one error
        // covers the misspelt event alone. Land is never played here: the check finds the event
        // without it.
        const Log::Capture log;
        EXPECT_TRUE(animator.AnswersAllEvents());
        EXPECT_TRUE(log.errors.empty());
    }
    animator.FindClip("land")->AddEvent({0.1f, "Mrak"});
    const Log::Capture log;
    EXPECT_FALSE(animator.AnswersAllEvents());
    ASSERT_EQ(log.errors.size(), 1u);
    for (const char* name : {"Actor", "Mrak", "land"})
        EXPECT_NE(log.errors[0].find(name), std::string::npos) << log.errors[0];
}

TEST_F(AnimatorTest, AnEntranceReplaysOnEveryActivation) {
    controller->entrance = controller->Find("land");
    animator.SetInteger("state", kAttack);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.State().name, "attack");

    // Unlike switching the animator off and on, reactivating the entity drops the current state,
    // begins at the entrance and sets "state" back to 0.
    entity.SetActive(false).SetActive(true);
    EXPECT_EQ(animator.State().name, "land");
    EXPECT_EQ(animator.GetInteger("state"), 0);
}

TEST_F(AnimatorTest, ANewBodyTakesUpThePoseOfTheOld) {
    Entity& hero = Entity::Create("Hero");
    AttachModel(hero.AddChild("Model"), "hero/man");
    Animator& moves = AddAnimator(hero, "hero/moves");
    const Vec3 resting = hero.Find("Model/Dummy_LeftHand")->Position();
    moves.SetInteger("WeaponType", 1);
    moves.SetInteger("state", 12);
    world.Run(0.4f);
    const Vec3 raised = hero.Find("Model/Dummy_LeftHand")->Position();
    EXPECT_GT(raised.y, resting.y + 0.5f);

    // Destroyed at once, so that the path "Model/Dummy_LeftHand" leads to the new body. No time
    // runs before the comparison, so Rebind itself has to pose it.
    hero.Find("Model")->DestroyNow();
    AttachModel(hero.AddChild("Model"), "hero/woman");
    moves.Rebind();
    EXPECT_LT(Distance(hero.Find("Model/Dummy_LeftHand")->Position(), raised), 1e-4f);
}

// A corpse's death clip has long run out while the body still lies about: its last pose is not worked out again as
// the time runs on, while a looping clip's pose is worked out anew each time.
TEST_F(WorldTest, ARigHoldsAFinishedClipsLastPoseWithoutWorkingItOutAgain) {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->bones.push_back({.name = "root"});
    const Quat turned = AngleAxis(1.5f, kUp);
    const auto clipOf = [&](bool loops) {
        auto clip = std::make_shared<Clip>();
        clip->loops = loops;
        clip->bones = {"root"};
        clip->frames = {BonePose{}, BonePose{.turn = turned}};
        return clip;
    };
    Rig& rig = Entity::Create("Body").Add<Rig>(skeleton);
    const std::shared_ptr<Clip> death = clipOf(false);
    rig.Show(death, 1, 1);
    EXPECT_LT(glm::length(rig.Frames()[0].turn - turned), 1e-6f);
    // Taken after Frames has been read, so the first pose is already counted. Later times of the
    // finished clip must leave the count alone, while the two looping times add one each.
    const std::uint32_t worked = rig.PosesWorkedOut();
    for (const float time : {1.5f, 4.0f, 60.0f}) {
        rig.Show(death, time, 1);
        EXPECT_LT(glm::length(rig.Frames()[0].turn - turned), 1e-6f) << time;
    }
    EXPECT_EQ(rig.PosesWorkedOut(), worked);

    const std::shared_ptr<Clip> walk = clipOf(true);
    rig.Show(walk, 1.5f, 1);
    rig.Frames();
    rig.Show(walk, 4.25f, 1);
    rig.Frames();
    EXPECT_EQ(rig.PosesWorkedOut(), worked + 2);
}

// A body's matrices are kept while its pose holds, as a corpse's does, and are always those of the pose it shows: the
// same as a new rig shown the same writes, into the body's own matrices and into any others.
TEST_F(WorldTest, ARigsSkinMatricesFollowEveryChangeOfItsPose) {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->bones.push_back({.name = "root"});
    skeleton->bones.push_back({.name = "arm", .parent = 0, .offset = {0, 1, 0}, .pivot = {0, 1, 0}});
    const auto clipOf = [&](bool loops, float angle) {
        auto clip = std::make_shared<Clip>();
        clip->loops = loops;
        clip->length = 1;
        clip->bones = {"root", "arm"};
        clip->frames = {BonePose{}, BonePose{}, BonePose{.turn = AngleAxis(angle, kUp)},
                        BonePose{.turn = AngleAxis(angle, kRight)}};
        return clip;
    };
    const std::shared_ptr<Clip> death = clipOf(false, 1.5f), walk = clipOf(true, 0.7f);
    struct Step {
        const char* name;
        std::shared_ptr<Clip> clip;
        float time, weight;
    };
    Rig& rig = Entity::Create("Body").Add<Rig>(skeleton);
    // Kept across all steps, so a matrix left over from an earlier pose would differ from the new
    // rig's. Times 3 and 9 lie past the one-second clip and share a pose; the steps after them
    // change time, weight or clip.
    std::vector<Mat4> own;
    for (const Step& step : {Step{"falls", death, 0.5f, 1}, Step{"lies", death, 3, 1}, Step{"lies on", death, 9, 1},
                             Step{"walks", walk, 0.25f, 1}, Step{"walks on", walk, 0.75f, 1},
                             Step{"fades", walk, 0.75f, 0.5f}, Step{"lies again", death, 9, 1}}) {
        SCOPED_TRACE(step.name);
        rig.Show(step.clip, step.time, step.weight);
        rig.WriteSkinMatrices(own);
        Rig& fresh = Entity::Create("Fresh").Add<Rig>(skeleton);
        fresh.Show(step.clip, step.time, step.weight);
        std::vector<Mat4> expected;
        fresh.WriteSkinMatrices(expected);
        EXPECT_EQ(own, expected);
        fresh.GetEntity().DestroyNow();
    }
    std::vector<Mat4> other;
    // Nothing has changed since the last write, but this vector is empty, so the rig must fill it
    // even though its pose still holds.
    rig.WriteSkinMatrices(other);
    EXPECT_EQ(other, own);
}

}  // namespace
}  // namespace ember
