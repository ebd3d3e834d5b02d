/*
 * Puts enemy kinds through staged fights against the hero in the yard and checks what he, the
 * enemy and the game's records show afterwards. Many tests walk EnemyKindNames(), so a new kind
 * comes under them by its name alone, and the prefix of that name decides whether it is held to
 * the rules for bosses. An enemy that must act by itself comes from Spawn; one that the test
 * drives, kills or only reads comes from SpawnStill. Attacks are often started by writing the
 * animator's "state" code, which skips the enemy's own choice of attack. The last test needs no
 * yard and reads boss tactics straight from JSON text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "combat/fragmenet.h"
#include "combat/linear_spike.h"
#include "content/enemies/enemy_row.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/species/odd_monsters.h"
#include "enemies/species/ranged_bosses.h"
#include "enemies/species/unique_monsters.h"
#include "items/item_base.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "support/yard_test.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

using KindsTest = YardTest;

// The prefix is the only mark of a boss here. Tests that filter by it go on to cast the enemy to
// Boss or look the kind up in a table of specials, so a kind named "Demon_" must meet both.
bool IsBoss(const std::string& kind) {
    return kind.starts_with("Demon_");
}

// The steps follow one enemy's life in order: it hurts the hero, returns to idle, dies, pays and
// vanishes. The yard is cleared for each kind, and the experience is set back to 0, so no kind is
// judged by what the one before it earned.
TEST_F(KindsTest, EveryKindWakesFightsDiesPaysAndDisappears) {
    for (const std::string& kind : EnemyKindNames()) {
        SCOPED_TRACE(kind);
        yard.Clear();
        EnemyBase& enemy = yard.Spawn(kind, 11);
        enemy.useChampSkill = false;
        EXPECT_TRUE(HeroGetsHurt(20));
        EXPECT_TRUE(enemy.bCombating);
        EXPECT_TRUE(Reaches(enemy, State_Idle)) << "hangs in " << EnemyBase::StateName(enemy.state);

        if (!IsBoss(kind)) {
            EXPECT_TRUE(Reaches(enemy, State_Attack, 20));
            // The hit state is written in directly, without a blow, to show that the enemy finds
            // its own way back to idle within 2 seconds. Bosses are spared this check.
            enemy.state = State_Hit;
            EXPECT_TRUE(Reaches(enemy, State_Idle, 2));
        }

        // The level and the experience must be set before the killing blow, since the reward is
        // read as the whole of nXp afterwards.
        Record().nLevel = 100;
        Record().nXp = 0;
        yard.StrikeDownTo(enemy, 0);
        EXPECT_TRUE(enemy.IsDead());
        // At level 100 a plain kind pays about 100, an "Enemy_DK_" kind 100.1 * 10 = 1001 and a
        // boss 100.1 * 15 = 1501.5, each within 1.
        const int xpRatio = IsBoss(kind) ? 15 : kind.starts_with("Enemy_DK_") ? 10 : 1;
        EXPECT_NEAR(Record().nXp, 100.1 * xpRatio, 1);
        // One step for each kill, not a running total: the count has to start from 0 again for
        // every kind in the loop.
        EXPECT_EQ(Gamemanager::Instance()->stepBar->nCurrentStep, 1);
        EXPECT_EQ(std::ranges::count(Hero::Instance()->CombatEnemies, Ref(enemy)), 0);

        EXPECT_TRUE(driver.WaitUntil([&] { return !enemy.GetEntity().IsActive(); }, 16));
        EXPECT_TRUE(enemy.IsDead());
        // The portal must appear for a boss and be absent for any other kind, so one opened by an
        // earlier boss may not linger into the next round.
        EXPECT_EQ(static_cast<bool>(FindEntity("ExitPortal")), IsBoss(kind));
    }
}

// Each attack code that a kind's animator knows is played once from the edge of its range, and has
// to hurt the hero within 5 seconds. A new attack that is meant to do no harm needs an entry in
// the harmless set.
TEST_F(KindsTest, EveryAttackHurtsFromTheFurthestRangeAtWhichItStarts) {
    // Howls and roars, and a stance.
    const std::set<std::pair<std::string, int>> harmless{
        {"Demon_Wolf", 50}, {"Demon_Wolf", 60}, {"Demon_Cyclops", 90}, {"Demon_Evil", 90}, {"Enemy_TreeScorpion", 50}};
    for (const std::string& kind : EnemyKindNames()) {
        // This first enemy serves only to reach its controller. The reference is still read after
        // yard.Clear() below, so the controller has to outlive the enemy it came from.
        const Controller& clips = yard.SpawnStill(kind, 10).AnimatorControl->GetController();
        for (int code = EnemyBase::kAttackCode; code < EnemyBase::kHitCode; ++code) {
            if (!clips.HasCode("state", code) || harmless.contains({kind, code})) continue;
            yard.Clear();
            EnemyBase& enemy = yard.SpawnStill(kind, 10);
            // Only the ranged attack code uses the ranged limit. The other codes, specials
            // included, are tried from the limit of the plain attack.
            const float range =
                code == EnemyBase::kRangeAttackCode ? enemy.fRangeAttackMaxRange : enemy.fAttackMaxRange;
            // The ranges are kept as squared distances, hence the root: a stored 9 puts the enemy
            // 3 m from the hero.
            enemy.GetEntity().SetPosition(HeroPosition() + TrainingGround::Ahead() * std::sqrt(range));
            enemy.AnimatorControl->SetInteger("state", code);
            EXPECT_TRUE(HeroGetsHurt(5)) << kind << " code " << code;
        }
    }
}

// How near the body's posed mesh comes to the hero's capsule, below the hero's height; less than 0 inside it.
float GapToHero(const EnemyBase& enemy) {
    constexpr float kHeroRadius = 0.45f, kHeroHeight = 2.1f;
    const Vec3 hero = HeroPosition();
    float least = std::numeric_limits<float>::max();
    // Every vertex is skinned by hand, because the resting mesh says nothing of where a swung limb
    // or weapon is in this frame.
    for (const Ref<SkinnedRenderer>& body : enemy.GetEntity().GetAllInChildren<SkinnedRenderer>()) {
        std::vector<Mat4> bones;
        body->pose(bones);
        const Mesh& mesh = *body->mesh;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec4 rest(mesh.positions[i], 1);
            const BoneWeight& weight = mesh.weights[i];
            // Two bones share each vertex and only the first one's weight is stored, the second
            // taking the rest: a weight of 0.75 leaves 0.25 for bones[1].
            const Vec4 posed =
                weight.weight * (bones[weight.bones[0]] * rest) + (1 - weight.weight) * (bones[weight.bones[1]] * rest);
            const Vec3 at = Vec3(body->GetEntity().WorldMatrix() * posed);
            // Vertices from 0.2 m under the hero's position to 2.1 m above it count, so a limb
            // passing over his head does not. The gap is measured level: a vertex 0.6 m from his
            // axis gives 0.15, one at 0.3 m gives -0.15.
            if (at.y > hero.y - 0.2f && at.y < hero.y + kHeroHeight)
                least = std::min(least, glm::length(Flat(at - hero)) - kHeroRadius);
        }
    }
    // With no vertex in that band the result is the largest float, which the caller also uses to
    // mean that nothing was measured.
    return least;
}

// A blow ahead that shows nothing of its own, no sweep or shock wave, is seen to land only where the body meets the
// hero, so each meets a hero who stands at the furthest range from which it starts.
TEST_F(KindsTest, EveryPlainBlowIsSeenToMeetTheHeroAtTheFurthestRangeAtWhichItStarts) {
    constexpr float kSeenToMeet = 0.25f;
    const std::pair<std::string, int> fireBreath{"Enemy_DK_DarkDragon", 30};  // its flames show how far it reaches
    // Tells whether a weapon area is live in this frame: its entity active, its collider enabled
    // and weapon info attached. An area with a particle system on or under it is passed over,
    // since that shows its own reach.
    const auto plainBlowArmed = [](const EnemyBase& enemy) {
        for (const Ref<BoxCollider>& area : enemy.GetEntity().GetAllInChildren<BoxCollider>()) {
            const Entity& entity = area->GetEntity();
            if (entity.IsActive() && area->IsEnabled() && entity.Get<EnemyWeaponInfo>() &&
                !entity.GetInChildren<ParticleSystem>(true))
                return true;
        }
        return false;
    };
    for (const std::string& kind : EnemyKindNames()) {
        const Controller& clips = yard.SpawnStill(kind, 10).AnimatorControl->GetController();
        // Stops short of the ranged attack code, so only the plain attack codes below it are tried
        // here.
        for (int code = EnemyBase::kAttackCode; code < EnemyBase::kRangeAttackCode; ++code) {
            if (!clips.HasCode("state", code) || std::pair(kind, code) == fireBreath) continue;
            yard.Clear();
            EnemyBase& enemy = yard.SpawnStill(kind, 10);
            enemy.GetEntity().SetPosition(HeroPosition() + TrainingGround::Ahead() * std::sqrt(enemy.fAttackMaxRange));
            enemy.AnimatorControl->SetInteger("state", code);
            float least = std::numeric_limits<float>::max();
            for (int frame = 0; frame < 150; ++frame) {
                driver.Step();
                // The gap counts only in frames where the blow can land. A limb that brushes the
                // hero while winding up or drawing back must not make the blow look true.
                if (plainBlowArmed(enemy)) least = std::min(least, GapToHero(enemy));
            }
            // A code that never armed a plain blow in its 150 frames leaves the largest float in
            // place and is not judged.
            if (least != std::numeric_limits<float>::max()) {
                EXPECT_LT(least, kSeenToMeet) << kind << " code " << code;
            }
        }
    }
}

// The second leap starts at most 1.5 seconds after the first, 0.3 to hurt and 1.2 of waiting, and
// has to hurt just as promptly.
TEST_F(KindsTest, ALeapHurtsWhileTheLastOnesCracksStillShow) {
    auto& bear = dynamic_cast<LeapingUnique&>(yard.SpawnStill("Enemy_DK_HumanBear", 2.5f));
    for (int leap = 1; leap <= 2; ++leap) {
        bear.StartJumpAttack();
        EXPECT_TRUE(HeroGetsHurt(0.3f)) << "leap " << leap;
        driver.Wait(1.2f);
    }
}

TEST_F(KindsTest, AWhirlHurtsBehindTheSpinnerAndAStrikeOnlyAhead) {
    const struct {
        const char* kind;
        int whirl;
    } spinners[]{{"Demon_Juggernaut", 70}, {"Enemy_DK_DualBlade", 31}};
    for (const auto& [kind, whirl] : spinners) {
        for (const int code : {static_cast<int>(EnemyBase::kAttackCode), whirl}) {
            SCOPED_TRACE(fmt::format("{} code {}", kind, code));
            yard.Clear();
            EnemyBase& enemy = yard.SpawnStill(kind, 2.2f);
            const Vec3 away = enemy.GetEntity().Position() - HeroPosition();
            // The spinner is turned its back to the hero, with the height dropped so that it stays
            // upright. The direction runs from him to it, which is the way it then faces.
            enemy.GetEntity().SetRotation(LookRotation(Vec3(away.x, 0, away.z)));
            enemy.AnimatorControl->SetInteger("state", code);
            // One comparison covers both cases: the whirl has to hurt him within 3 seconds, while
            // the plain strike has to leave him unhurt for all of them.
            EXPECT_EQ(HeroGetsHurt(3), code == whirl);
        }
    }
}

TEST_F(KindsTest, AScorpionTakesItsGuardInAFightAndShowsItOnlyMeanwhile) {
    auto& scorpion = dynamic_cast<Enemy_TreeScorpion&>(yard.Spawn("Enemy_TreeScorpion", 4));
    scorpion.useChampSkill = false;
    const auto guarding = [&] { return scorpion.stat.fHitResist == 1; };
    ASSERT_TRUE(driver.WaitUntil(guarding, 20));
    // The effect is given one more frame to show after the guard begins, but none when it ends: it
    // must be gone in the very frame in which the resistance drops.
    driver.Step();
    EXPECT_TRUE(scorpion.effect_Guard->IsActive());
    ASSERT_TRUE(driver.WaitUntil([&] { return !guarding(); }, 3));
    EXPECT_FALSE(scorpion.effect_Guard->IsActive());
}

TEST_F(KindsTest, AVulcanBurstsIntoDebrisThatFlyApartAndFade) {
    auto& vulcan = dynamic_cast<Enemy_Vulcan&>(yard.SpawnStill("Enemy_Vulcan", 4));
    const Vec3 spot = vulcan.Position();
    // Counts the active pieces further than the given distance from where the vulcan stood. With 0
    // it counts every active piece that is off that exact spot, which is how the test sees that
    // none show before the death or after the fade.
    const auto pieces = [&](float beyond) {
        int count = 0;
        for (const Ref<Body>& piece : vulcan.frag->GetEntity().GetAllInChildren<Body>(true))
            count += piece->GetEntity().IsActive() && Distance(piece->GetEntity().Position(), spot) > beyond;
        return count;
    };
    EXPECT_EQ(pieces(0), 0);
    yard.StrikeDownTo(vulcan, 0);
    driver.Wait(0.6f);
    EXPECT_FALSE(vulcan.GetEntity().Find("Model")->IsActive());
    EXPECT_GE(pieces(1), 4);
    driver.Wait(4);
    EXPECT_EQ(pieces(0), 0);
}

TEST_F(KindsTest, EveryBossPassesThroughItsPhasesAndUsesEverySpecialAttack) {
    // Each boss needs its row here: at() throws for a missing kind, and the final comparison fails
    // for a special that is listed but unused, or used but unlisted.
    const std::map<std::string, std::set<int>> specials{
        {"Demon_Juggernaut", {50, 60, 70}}, {"Demon_Necromancer", {50, 60, 70}}, {"Demon_Wolf", {50, 60}},
        {"Demon_Cyclops", {50, 60, 90}},    {"Demon_Evil", {50, 60, 80, 90}},    {"Demon_FrozenMage", {50, 60}},
        {"Demon_GatlingGiant", {50, 60}}};
    // The first two shares lie just either side of a threshold: at 0.86 of its health the boss is
    // still in its first phase, at 0.84 in its second.
    const std::pair<float, EnemyBase::ePhaseState> phases[]{
        {0.86f, EnemyBase::PhaseState_01}, {0.84f, EnemyBase::PhaseState_02}, {0.5f, EnemyBase::PhaseState_03}};

    for (const std::string& kind : EnemyKindNames()) {
        if (!IsBoss(kind)) continue;
        SCOPED_TRACE(kind);
        yard.Clear();
        const Vec3 centre = HeroPosition();
        EnemyBase& boss = yard.Spawn(kind, 11);
        driver.Wait(0.5f);
        std::set<int> used;
        // The condition never comes true on purpose, so the wait runs its full time and serves to
        // look at the boss's code again and again.
        const auto fightFor = [&](float seconds) {
            driver.WaitUntil(
                [&] {
                    if (Code(boss) >= EnemyBase::kSpecial01Code) used.insert(Code(boss));
                    return false;
                },
                seconds);
        };

        // The set of used specials grows across all three phases. Each phase gets at least two
        // rounds, one on either side, and up to eight while a special is still unseen, so a boss
        // fights between 3 * 2 * 14 = 84 and 3 * 8 * 14 = 336 seconds.
        for (const auto& [share, phase] : phases) {
            yard.StrikeDownTo(boss, share);
            EXPECT_EQ(boss.phaseState, phase);
            // The hero changes sides, so that the boss must both chase and brawl.
            for (int round = 0; round < 8 && (round < 2 || used != specials.at(kind)); ++round) {
                // The sides are measured from the fixed centre, not from where the hero stands
                // now, so he swaps between two spots 24 m apart and does not drift away.
                yard.MoveHero(centre + kRight * (round % 2 ? 12.0f : -12.0f));
                fightFor(14);
            }
        }
        EXPECT_EQ(used, specials.at(kind));
        EXPECT_TRUE(Reaches(boss, State_Idle));
    }
}

// A wall 4 m ahead of the boss, which stands 9 m from the hero and faces him: without it the line reaches him.
TEST_F(KindsTest, ASpikeLineEndsAtTheFirstWallInItsWay) {
    for (const char* kind : {"Demon_Cyclops", "Demon_Evil", "Demon_FrozenMage"}) {
        // The open pass is the control: it proves that the line does reach the hero from 9 m,
        // without which the walled pass would prove nothing.
        for (const bool walled : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", kind, walled ? " behind a wall" : ""));
            yard.Clear();
            EnemyBase& boss = yard.SpawnStill(kind, 9);
            Entity& wall = Entity::Create("Wall").SetLayer("Wall");
            wall.SetPosition(HeroPosition() + TrainingGround::Ahead() * 5.0f)
                .SetRotation(LookRotation(TrainingGround::Ahead()))
                .SetActive(walled);
            wall.Add<BoxCollider>(Vec3(10, 3, 1), Vec3(0, 1.5f, 0));
            boss.GetEntity().Find("Spike")->Get<LinearSpike>()->Boom();
            EXPECT_EQ(HeroGetsHurt(1.5f), !walled);
            wall.DestroyNow();
        }
    }
}

// A boss's champion skill and the meteors it calls down fall on the hero wherever he stands, from the moment it
// sights him, so it must not sight him from rooms away: until then it only walks towards him, and then it fights.
TEST_F(KindsTest, ABossTakesUpTheFightOnlyWhenItHasComeNearTheHero) {
    constexpr float kSightedWithin = 24;
    for (const std::string& kind : EnemyKindNames()) {
        if (!IsBoss(kind)) continue;
        SCOPED_TRACE(kind);
        yard.Clear();
        EnemyBase& boss = yard.Spawn(kind, 40);
        float lastHP = HeroHP();
        bool foughtFromAfar = false;
        bool hurtFromAfar = false;
        int glidingFrames = 0;
        Vec3 lastPlace = Flat(boss.Position());
        // Each look compares the boss with the look before, until it is within 24 m. The near
        // check comes first and returns at once, so a fight taken up on arrival is not counted as
        // one from afar.
        const bool cameNear = driver.WaitUntil(
            [&] {
                if (Distance(Flat(boss.Position()), Flat(HeroPosition())) < kSightedWithin) return true;
                foughtFromAfar |= boss.phaseState != EnemyBase::PhaseState_00 || boss.bCombating;
                // std::exchange hands back the old health while storing the new, so this catches
                // any drop between two looks: 100 followed by 90 sets the flag, and healing
                // afterwards does not clear it.
                hurtFromAfar |= HeroHP() < std::exchange(lastHP, HeroHP());
                // On its way it runs as it does in a chase, rather than sliding over the floor in its idle pose.
                const bool moved = Distance(Flat(boss.Position()), std::exchange(lastPlace, Flat(boss.Position()))) > 0;
                if (moved && Code(boss) != EnemyBase::kRunCode) ++glidingFrames;
                return false;
            },
            30);
        EXPECT_TRUE(cameNear);
        EXPECT_FALSE(foughtFromAfar);
        EXPECT_FALSE(hurtFromAfar);
        EXPECT_EQ(glidingFrames, 0);
        EXPECT_TRUE(Reaches(boss, State_Attack, 15));

        // Once he is out of its sight again it stands where it is, still in the fight, until he comes back.
        yard.MoveHero(HeroPosition() - TrainingGround::Ahead() * 40.0f);
        driver.WaitUntil([&] { return boss.state == State_Idle; }, 5);
        const Vec3 stood = Flat(boss.Position());
        bool chased = false;
        // The comma makes the condition false whatever the state, so the boss is watched for the
        // whole 5 seconds and even a brief chase is remembered.
        driver.WaitUntil([&] { return (chased |= boss.state == State_Chase), false; }, 5);
        EXPECT_FALSE(chased);
        EXPECT_LT(Distance(Flat(boss.Position()), stood), 0.5f);
        EXPECT_TRUE(boss.bCombating);
    }
}

// Sighted at the edge of its range, a hero who steps straight back out of it leaves the keeper standing, not running on
// to where he stood and then on the spot.
TEST_F(KindsTest, ABossThatLosesSightOfTheHeroAsItSightsHimStandsStill) {
    for (const char* kind : {"Demon_Juggernaut", "Demon_GatlingGiant"}) {
        SCOPED_TRACE(kind);
        yard.Clear();
        EnemyBase& boss = yard.Spawn(kind, 40);
        // Entering the first phase is the sign that the boss has sighted the hero. He is moved off
        // straight after it, while the boss has barely begun to act on what it saw.
        ASSERT_TRUE(driver.WaitUntil([&] { return boss.phaseState == EnemyBase::PhaseState_01; }, 30));
        yard.MoveHero(HeroPosition() - TrainingGround::Ahead() * 40.0f);
        // Three seconds are allowed for it to settle; only the fourth is measured, and in that it
        // may shift less than 0.1 m.
        driver.Wait(3);
        const Vec3 stood = Flat(boss.Position());
        driver.Wait(1);
        EXPECT_EQ(boss.state, State_Idle);
        EXPECT_LT(Distance(Flat(boss.Position()), stood), 0.1f);
        EXPECT_NE(Code(boss), EnemyBase::kRunCode);
    }
}

TEST_F(KindsTest, ABossFightsByTheTacticsOfItsRow) {
    const Json table = LoadAsset("enemies/kinds.json");
    for (const std::string& kind : EnemyKindNames()) {
        if (!IsBoss(kind)) continue;
        yard.Clear();
        const auto& boss = dynamic_cast<Boss&>(yard.SpawnStill(kind, 10));
        EXPECT_EQ(boss.plan, *ReadEnemyRow(kind, table[kind]).tactics) << kind;
    }

    // A row whose only blow in reach is the second special attack.
    yard.Clear();
    auto& cyclops = dynamic_cast<Boss&>(yard.Spawn("Demon_Cyclops", 2.5f));
    // Filling the plan gives all phases the same single choice, so the outcome does not hang on
    // the phase the boss is in or on a lucky roll.
    cyclops.plan.fill({.inRange = {Boss::kSpecial2}});
    bool struck = false;
    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            struck |= cyclops.state == State_Attack;
            return cyclops.state == State_SpecialAttack02;
        },
        10));
    EXPECT_FALSE(struck);
}

TEST_F(KindsTest, ABossFollowsItsTargetThroughItsAimedSpecialsOnly) {
    struct Case {
        const char* kind;
        EnemyBase::eEnemyState special;
        bool follows;
    };
    for (const auto [kind, special, follows] :
         {Case{"Demon_FrozenMage", Boss::kSpecial1, true}, Case{"Demon_GatlingGiant", Boss::kSpecial2, true},
          Case{"Demon_Evil", Boss::kSpecial4, true}, Case{"Demon_Cyclops", Boss::kSpecial2, false}}) {
        SCOPED_TRACE(kind);
        yard.Clear();
        auto& boss = dynamic_cast<Boss&>(yard.Spawn(kind, 2.5f));
        boss.plan.fill({.inRange = {special}});
        ASSERT_TRUE(Reaches(boss, special));
        // The hero is put squarely to the boss's right, 90 degrees off its facing. To pass as
        // following, it must turn through more than 70 of them in the 0.2 seconds that follow.
        yard.MoveHero(boss.Position() + boss.GetEntity().Right() * 4.0f);
        driver.Wait(0.2f);
        // The special has to be still running, or a turn made in some later state would be taken
        // for aiming.
        ASSERT_EQ(boss.state, special);
        const float offAim = AngleBetween(boss.GetEntity().Forward(), Flat(HeroPosition() - boss.Position()));
        EXPECT_EQ(offAim < 20, follows) << offAim << " degrees";
    }
}

TEST_F(KindsTest, TheWolfsSummonsPayNothingAndItsBodyOutlastsItsDrops) {
    Gamemanager::Instance()->bChalangeMode = true;
    Record().nCurrentFloor = Record().nMaxFloor = 10;
    auto& boss = dynamic_cast<Demon_Wolf&>(yard.Spawn("Demon_Wolf", 3));
    ASSERT_TRUE(driver.WaitUntil([&] { return boss.GetNumSummonedWolf() == 2; }, 30));
    driver.Wait(0.5f);
    yard.StrikeDownTo(*boss.listSummonWolfs.front(), 0);
    EXPECT_EQ(boss.GetNumSummonedWolf(), 1);
    EXPECT_EQ(Gamemanager::Instance()->stepBar->nCurrentStep, 0);

    auto& heldBack = Gamemanager::Instance()->delayDropItems;
    // All 70 entries point to one and the same gold item, as assign copies the shared pointer. The
    // long queue keeps drops coming after the death, and the list must be empty by the time the
    // body is gone.
    heldBack.assign(70, std::make_shared<Item_Gold>(1));
    yard.StrikeDownTo(boss, 0);
    EXPECT_TRUE(driver.WaitUntil([&] { return !boss.GetEntity().IsActive(); }, 20));
    EXPECT_TRUE(heldBack.empty());
}

// While the hero lies fallen, time runs on behind the death panel (a video revival alone takes half a minute): the
// Pack Mother went on howling every five seconds, 16 wolves in 72 s on one spot, and a hero revived among them fell
// again within three seconds.
TEST_F(KindsTest, ThePackMotherCallsNoWolvesWhileTheHeroLiesFallen) {
    auto& boss = dynamic_cast<Demon_Wolf&>(yard.Spawn("Demon_Wolf", 3));
    ASSERT_TRUE(driver.WaitUntil([&] { return boss.bCombating; }, 5));
    Hero& hero = *Hero::Instance();
    Record().stat.fCurHP = Record().stat.fDestHP = 0;
    hero.Die();
    // A howl already begun may still bring its two.
    const int before = boss.GetNumSummonedWolf();
    // At a howl every five seconds, half a minute would bring about 12 wolves, well clear of the 2
    // allowed for a howl already begun.
    driver.Wait(30);
    EXPECT_LE(boss.GetNumSummonedWolf(), before + 2);

    hero.RevivalImmediate();
    EXPECT_TRUE(driver.WaitUntil([&] { return boss.GetNumSummonedWolf() > 0; }, 10));
    yard.Clear();
}

// The wolves land a few steps ahead of the Pack Mother, or a step short of a wall there: never beyond it, where the
// hero would have to walk round to reach them. The walls' near faces lie 2.5 m and 4.3 m off, where the short rays
// that look for them end.
TEST_F(KindsTest, TheWolfsSummonsLandOnItsSideOfAWallAhead) {
    Entity& ground = *FindEntity("TrainingGround");
    for (const float face : {2.5f, 4.3f}) {
        SCOPED_TRACE(fmt::format("wall {} m ahead", face));
        yard.Clear();
        auto& boss = dynamic_cast<Demon_Wolf&>(yard.SpawnStill("Demon_Wolf", 12));
        const Vec3 facing = boss.GetEntity().Forward();
        Entity& wall = ground.AddChild("Wall").SetLayer("Wall").SetRotation(LookRotation(facing));
        // The box is 1 m thick and centred on its entity, so half a metre is added to put its near
        // face at the wanted distance: a centre at 3.0 m for a face at 2.5 m.
        wall.SetPosition(boss.Position() + facing * (face + 0.5f));
        wall.Add<BoxCollider>(Vec3(10, 3, 1), Vec3(0, 1.5f, 0));
        // The surface is switched off and on only once the wall stands, and before the wolves are
        // called, so that it starts afresh with the wall in place.
        ground.Get<NavSurface>()->SetEnabled(false);
        ground.Get<NavSurface>()->SetEnabled(true);

        std::vector<float> landedAhead;
        boss.Summon();
        driver.WaitUntil(
            [&] {
                // Each wolf is measured once, when it is first seen in the list, before it can
                // walk far from where it landed. Starting from the number already measured keeps
                // earlier wolves from being added again.
                for (size_t i = landedAhead.size(); i < boss.listSummonWolfs.size(); ++i)
                    landedAhead.push_back(glm::dot(boss.listSummonWolfs[i]->Position() - boss.Position(), facing));
                return landedAhead.size() == 2;
            },
            2);
        // The count comes first because the check on each distance would also pass for an empty
        // list.
        ASSERT_EQ(landedAhead.size(), 2U);
        EXPECT_THAT(landedAhead, testing::Each(testing::Lt(face)));
        wall.DestroyNow();
    }
}

// A boss's row lays out its three phases; a slip in one names the place.
TEST(BossTactics, AreReadInOrderAndAMistakeNamesItsPlace) {
    // Wraps the given tactics in an otherwise complete row, so that whatever the reader objects to
    // lies in the tactics.
    const auto read = [](const std::string& tactics) {
        const std::string row = R"({"height": 3, "radius": 1, "speed": 3, "mass": 8, "crush": "None",
                                    "attackRange": [3, 3.5], "tactics": )" +
                                tactics + "}";
        return ReadEnemyRow("Demon_Test", Json::Parse(row, "kinds.json"));
    };
    const Boss::Plan plan = *read(R"([{}, {"whileIdle": {"seconds": 2, "faces": ["Special2", "Pass"]}},
                                      {"inRange": ["Special3", "Strike"], "longestChaseDelay": 0.5}])")
                                 .tactics;
    // An empty phase is valid and falls back to the plain strike in reach; the chasing faces left
    // out of the third phase stay empty.
    EXPECT_EQ(plan[0].inRange, Boss::Faces{Boss::kStrike});
    EXPECT_EQ(plan[1].whileIdle.seconds, 2);
    EXPECT_EQ(plan[1].whileIdle.faces, (Boss::Faces{Boss::kSpecial2, Boss::kPass}));
    EXPECT_EQ(plan[2].inRange, (Boss::Faces{Boss::kSpecial3, Boss::kStrike}));
    EXPECT_EQ(plan[2].longestChaseDelay, 0.5f);
    EXPECT_TRUE(plan[2].whileChasing.faces.empty());

    const struct {
        const char* tactics;
        const char* message;
    } mistakes[] = {
        {"[{}, {}]", "kinds.json: tactics: a boss fights in three phases"},
        {R"([{}, {}, {"inRange": ["Special5"]}])", "tactics[2].inRange[0]"},
        {R"([{}, {"whileChasing": {"seconds": 1, "faces": []}}, {}])",
         "tactics[1].whileChasing.faces: a die needs a face"},
        {R"([{"whileChasing": {"faces": ["Pass"]}}, {}, {}])", "tactics[0].whileChasing.seconds: missing"},
        {R"([{}, {"inrange": ["Strike"]}, {}])", "tactics[1].inrange: unknown key"},
        {R"([{}, {}, {"whileIdle": {"seconds": -1, "faces": ["Pass"]}}])", "tactics[2].whileIdle.seconds"},
    };
    // Only a part of the message is compared, but it holds the path to the slip, with phases
    // counted from 0: tactics[2] is the third phase.
    for (const auto& [tactics, message] : mistakes)
        EXPECT_THAT([&] { read(tactics); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message))) << tactics;
}

}  // namespace
}  // namespace ember
