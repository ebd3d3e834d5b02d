/*
 * Tests hired mercenaries, from how each kind fights to how the windows manage them. EachMercenary
 * runs the same checks on seven kinds, Mercenaries looks at damage, targets, positions and grades
 * in a level, and Roster works largely through taps and then reads the record. Hiring puts an item
 * into the record's mercenary list; EquipMerc adds that item to the dungeon party or, called
 * again, takes it out, and listFriend holds the spawned members. The wave party is a separate
 * choice, made by JoinWaveParty or in the wave window.
 */
#include "allies/mercenary.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "allies/drone_base.h"
#include "allies/friend_base.h"
#include "allies/porter_base.h"
#include "allies/ranged_friends.h"
#include "dev/ally_tools.h"
#include "dev/enemy_yard.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "game/dungeon_timer.h"
#include "game/sound/sound_manager.h"
#include "hero/hero_weapon_info.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/number_format.h"
#include "platform/modelling/model.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "support/services_test.h"

namespace ember {
namespace {

using State = FriendBase::eFriendState;

// `row` is the number that HireMercenary takes, and `attacks` holds the animator's "state" codes
// that must all be seen to do damage.
struct Kind {
    const char* name;
    int row;
    std::set<int> attacks;
};

// GoogleTest finds this by its name and argument type, and prints the kind's name in place of the
// raw bytes of the parameter.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class EachMercenary : public LevelTest, public testing::WithParamInterface<Kind> {
protected:
    // Hands back the first member of the party, so the party has to be empty when this is called.
    FriendBase& Join() {
        Mercenary::Instance()->EquipMerc(HireMercenary(GetParam().row));
        return *Manager().listFriend.at(0);
    }

    // The code of its next attack, played out with nothing after it; 0 if that did no damage.
    int NextHarmfulAttack(FriendBase& mercenary, const EnemyBase& enemy) {
        const auto code = [&] { return mercenary.AnimatorControl->GetInteger("state"); };
        const Decimal before = enemy.currentHP;
        // Codes from kAttackCode upwards are attacks. If none begins within ten seconds the result
        // is 0, the same as for an attack that did no damage.
        if (!driver.WaitUntil([&] { return code() >= Follower::kAttackCode; }, 10)) return 0;
        const int attack = code();
        driver.WaitUntil([&] { return code() != attack || mercenary.state != State::State_Attack; }, 10);

        // Stopping the routines first keeps a further attack from starting, so what the enemy
        // loses in the next two seconds still belongs to `attack`. Only after that wait is the
        // mercenary set to idle and NextState called, to let it decide again.
        mercenary.StopAllRoutines();
        mercenary.AnimatorControl->SetInteger("state", Follower::kIdleCode);
        driver.Wait(2);  // for what is still in the air
        mercenary.state = State::State_Idle;
        mercenary.NextState();
        return enemy.currentHP < before ? attack : 0;
    }
};

TEST_P(EachMercenary, HurtsWithEveryAttack) {
    EnemyYard yard(driver);
    FriendBase& mercenary = Join();
    EnemyBase& enemy = yard.SpawnStill("Enemy_Skeleton01", 4);
    enemy.currentHP = enemy.stat.nMaxHP = 1'000'000'000;
    // The enemy is spawned to stay still, so the test itself enters it among those the hero is
    // fighting.
    TheHero().CombatEnemies.emplace_back(enemy);

    std::set<int> harmful;
    // The mercenary picks its own attacks, so turns are played until all the expected codes have
    // done harm, 120 at most. A harmful code that is not expected stays in the set, which then can
    // no longer match, and the test fails.
    for (int turn = 0; turn < 120 && harmful != GetParam().attacks; ++turn)
        if (const int attack = NextHarmfulAttack(mercenary, enemy)) harmful.insert(attack);
    EXPECT_EQ(harmful, GetParam().attacks);
}

TEST_P(EachMercenary, FollowsFallsAndIsCured) {
    EnemyYard yard(driver);
    FriendBase& mercenary = Join();
    yard.MoveHero(TheHero().Position() + kRight * 18.0f);
    EXPECT_TRUE(driver.WaitUntil([&] { return Distance(mercenary.Position(), TheHero().Position()) < 6; }, 8));

    // Two points of health let the mercenary fall quickly to the three enemies, which stand side
    // by side, 2 m apart.
    mercenary.stat.fMaxHP = mercenary.currentHP = 2;
    for (const float side : {-2.0f, 0.0f, 2.0f}) {
        EnemyBase& enemy = yard.Spawn("Enemy_Skeleton01", 3, side);
        driver.Step();
        enemy.currentHP = enemy.stat.nMaxHP = 1'000'000'000;
    }
    ASSERT_TRUE(driver.WaitUntil([&] { return mercenary.state == State::State_Die; }));
    EXPECT_TRUE(mercenary.Item->IsFallen());
    const int cureSeconds = mercenary.Item->CureSecondsLeft();
    EXPECT_EQ(cureSeconds, 60);

    // The enemies go before the cure begins, or they could fell the mercenary again as soon as it
    // got up.
    yard.Clear();
    DungeonTimer& timer = *Manager().dungeonTimer;
    timer.StartTimer(300);  // the cure counts down with it, one second at a time
    EXPECT_TRUE(driver.WaitUntil([&] { return !mercenary.Item->IsFallen() && mercenary.currentHP > 0; }, 200));
    // The timer starts at 300 and the cure takes 60 seconds, so 240 should be left when the
    // mercenary rises.
    EXPECT_EQ(300 - timer.TimeLeft_Sec, cureSeconds);
    EXPECT_TRUE(driver.WaitUntil(
        [&] { return mercenary.state == State::State_Follow || mercenary.state == State::State_Idle; }, 5));
}

TEST_P(EachMercenary, StillFightsAfterALevelChangeAndAnArena) {
    Begin(3);
    MakeHeroMighty();
    // Join has put the mercenary into the dungeon party, and this adds the same one to the wave
    // party, so a single member is expected in the levels and in the arena alike.
    Join().Item->JoinWaveParty();
    // The restart further down reads the record back, so both memberships have to be saved by
    // then.
    MyInfo::Instance().Save_currentCharInfo();
    const auto fights = [&] {
        EnterLevel(driver);
        const Ref<EnemyBase> enemy = PlaceEnemy("Enemy_Skeleton01", 4);
        driver.Step();  // until it starts, it has no health to lose
        EXPECT_EQ(enemy->HPRatio(), 1);
        // An enemy that was killed and removed leaves its Ref empty. That counts as hurt, and it
        // has to be tested before HPRatio is called.
        return Manager().listFriend.size() == 1 && driver.WaitUntil([&] { return !enemy || enemy->HPRatio() < 1; }, 15);
    };

    Manager().BuildChallenge(8);
    EXPECT_TRUE(fights()) << "on another level";

    driver.Restart();
    EnterLevel(driver);
    driver.TapWhenReady("ModeButtons/Wave");
    driver.TapWhenReady("Go");
    driver.Wait(2);
    EXPECT_TRUE(fights()) << "in the arena";

    driver.TapWhenReady("ModeButtons/LevelSelect");
    driver.TapWhenReady("3/Bt");
    EXPECT_TRUE(fights()) << "after the arena";
}

// The empty first argument leaves out the prefix, and the function at the end names each instance
// by its kind, as in HurtsWithEveryAttack/Knight.
INSTANTIATE_TEST_SUITE_P(, EachMercenary,
                         testing::Values(Kind{"Knight", 0, {20, 21}}, Kind{"Archer", 1, {20, 21}},
                                         Kind{"Wizard", 2, {20, 21, 30}}, Kind{"Mage", 3, {20, 21}},
                                         Kind{"Barbarian", 4, {20, 21, 22, 30, 40}}, Kind{"Hunter", 5, {20, 30}},
                                         Kind{"Gunner", 6, {20, 30, 40}}),
                         [](const auto& info) { return info.param.name; });

using Mercenaries = LevelTest;

// The player watches the hero and the party closely, so their faces keep every shape, and only among a crowd do they
// take their coarse meshes; a monster may be drawn coarse, and coarser still in a crowd.
TEST_F(Mercenaries, TheHeroAndThePartyAreDrawnCoarseOnlyInACrowdButAMonsterMayBe) {
    EnemyYard yard(driver);
    Mercenary::Instance()->EquipMerc(HireMercenary(0));
    // Of its characters, how many have a coarse mesh, how many have none, and how many draw a crowd from their own
    // model's coarse mesh.
    const auto meshes = [](const Component& owner) {
        std::tuple<int, int, int> counts;
        for (const auto& renderer : owner.GetEntity().GetAllInChildren<SkinnedRenderer>(true)) {
            ++(renderer->coarse ? std::get<0>(counts) : std::get<1>(counts));
            // The crowd mesh is tested for null first, or a renderer without one would match a
            // model that has no coarse mesh either.
            if (renderer->crowd && renderer->crowd == LoadModel(renderer->material.name).coarse) ++std::get<2>(counts);
        }
        return counts;
    };
    const auto [heroCoarse, heroFull, heroCrowd] = meshes(TheHero());
    EXPECT_EQ(heroCoarse, 0);
    EXPECT_GT(heroFull, 0);
    EXPECT_EQ(heroCrowd, heroFull);
    // The mercenary is one character without a coarse mesh, but with its own model's coarse mesh
    // for a crowd. The skeleton on the next line is the reverse: it has a coarse mesh and no crowd
    // mesh from its own model.
    EXPECT_EQ(meshes(*Manager().listFriend.at(0)), std::tuple(0, 1, 1));
    EXPECT_EQ(meshes(yard.SpawnStill("Enemy_Skeleton01", 4)), std::tuple(1, 0, 0));
}

TEST_F(Mercenaries, AHitCostsAtLeastOnePointAndASkillHitATenth) {
    EnemyYard yard(driver);
    Mercenary::Instance()->EquipMerc(HireMercenary(0));
    FriendBase& mercenary = *Manager().listFriend.at(0);
    EnemyBase& enemy = yard.SpawnStill("Enemy_Skeleton01", 12);
    // The blow is made by hand on a child of the enemy, so that its power and its skill flag can
    // be set for each case and no swing of the enemy's has to land.
    EnemyWeaponInfo& hit = enemy.GetEntity().AddChild("Test").Add<EnemyWeaponInfo>();
    hit.enemy = enemy;
    // No defence and a damage factor of 1 leave the attack's own formula as the one thing that
    // decides the loss.
    mercenary.stat.nDef = 0;
    mercenary.stat.fDefDmageDown = 1;
    // A million outlasts the four blows that follow, and a float of that size can lose exactly 1,
    // so the smallest losses can be compared for equality.
    mercenary.stat.fMaxHP = mercenary.currentHP = 1e6f;
    const auto taken = [&](float attack, bool skill) {
        enemy.stat.nAttackPower = Decimal(attack);
        hit.bSkillDamage = skill;
        const float before = mercenary.currentHP;
        mercenary.ApplyDamage(hit);
        return before - mercenary.currentHP;
    };
    // Attack over 2.2, varied by a tenth either way.
    EXPECT_NEAR(taken(2200, false), 1000, 100.5f);
    // The skill flag brings the same attack down to a tenth, about 100, and the spread shrinks
    // with it to 10.
    EXPECT_NEAR(taken(2200, true), 100, 10.05f);
    // 1 over 2.2 is about 0.45, and a tenth of that for the skill hit is less still, yet either
    // must cost a whole point.
    EXPECT_EQ(taken(1, false), 1);
    EXPECT_EQ(taken(1, true), 1);

    // A blow worth about 1000 takes the one point that is left, so health stops at zero instead of
    // going below it.
    mercenary.currentHP = 1;
    EXPECT_EQ(taken(2200, false), 1);
    EXPECT_EQ(mercenary.state, State::State_Die);
    EXPECT_TRUE(mercenary.Item->IsFallen());
    EXPECT_EQ(mercenary.Item->CureSecondsLeft(), 60);
    EXPECT_EQ(taken(2200, false), 0) << "the fallen take no more";
}

// A monster that a member had hurt most and that fell asleep far from it, while the member fell to another or left
// the party: when the hero walks up it must wake and take blows, or it stands frozen for the rest of the floor. Its
// table may hold the hero's row too, or only the member's, as after it had given up a fight.
TEST_F(Mercenaries, AMonsterAMemberHadHurtWakesForTheHeroAfterTheMemberFellOrLeft) {
    EnemyYard yard(driver);
    Mercenary& roster = *Mercenary::Instance();
    const struct {
        bool falls;
        bool heroRow;
    } cases[] = {{true, true}, {true, false}, {false, false}};
    for (const auto [falls, heroRow] : cases) {
        SCOPED_TRACE(testing::Message() << (falls ? "fell" : "left") << (heroRow ? " beside the hero" : " alone"));
        const ItemPtr merc = HireMercenary(0);
        roster.EquipMerc(merc);
        FriendBase& mercenary = *Manager().listFriend.at(0);
        const Vec3 start = TheHero().Position();
        // At 40 m the monster must still be asleep a second later, which the check of its state
        // confirms before anything else is set up.
        EnemyBase& sleeper = yard.Spawn("Enemy_Cow", 40);
        EnemyBase& felling = yard.SpawnStill("Enemy_Skeleton01", -3);
        driver.Wait(1);
        ASSERT_EQ(sleeper.state, EnemyBase::State_NONE);
        // Emptying the table drops the hero's row, so the mercenary's row, added below, is the
        // only one.
        if (!heroRow) sleeper.aggroTable.clear();
        // The blow is credited to the mercenary, so it is the mercenary that gains a row in both
        // tables, and SetTargetByAggro then makes it the sleeper's target. The second monster
        // needs its row because it is to fell the member, and that row must later be marked as
        // dead.
        yard.Hit().Attacker = mercenary.GetEntity();
        yard.Hit().nDamage = 10;
        sleeper.ApplyAggro(yard.Hit());
        sleeper.SetTargetByAggro();
        felling.ApplyAggro(yard.Hit());
        ASSERT_EQ(sleeper.Target, Ref(mercenary.GetEntity()));

        if (falls) {
            EnemyWeaponInfo& blow = felling.GetEntity().AddChild("Blow").Add<EnemyWeaponInfo>();
            blow.enemy = felling;
            mercenary.currentHP = 1;
            mercenary.ApplyDamage(blow);
            ASSERT_EQ(mercenary.state, State::State_Die);
            EXPECT_TRUE(std::ranges::any_of(felling.aggroTable, [&](const auto& row) {
                return row.Attacker == Ref(mercenary.GetEntity()) && row.bDie;
            })) << "the one that felled it keeps the fallen as fallen";
        } else {
            // A second call for the same item takes the mercenary out of the party alive.
            roster.EquipMerc(merc);
            ASSERT_TRUE(Manager().listFriend.empty());
        }
        driver.Wait(1);
        yard.MoveHero(sleeper.Position() - TrainingGround::Ahead() * 3.0f);
        // Waking alone is not enough: the collider must be enabled for blows to land, and the
        // target must have passed from the lost member to the hero.
        EXPECT_TRUE(driver.WaitUntil([&] { return sleeper.state != EnemyBase::State_NONE; }, 5));
        EXPECT_TRUE(sleeper.collider->IsEnabled());
        EXPECT_EQ(sleeper.Target, Ref(TheHero().GetEntity()));

        // A fallen member still belongs to the party, so this call removes it for the next case.
        // One that left has been removed already, and a further call would bring it back.
        if (falls) roster.EquipMerc(merc);
        yard.Clear();
        // The hero goes back to where the case began, so that the next one finds the same
        // distances.
        yard.MoveHero(start);
    }
}

// A shot that flies in silence reads as a fault, so these two are heard like every other.
TEST_F(Mercenaries, TheHuntersPlainShotAndTheDronesShotAreHeard) {
    EnemyYard yard(driver);
    // fPlayTime is when the sound was last played, so a later value than the one noted before
    // shows that it was played in between.
    const auto lastPlayed = [](const char* sound) { return SoundManager::Instance()->GetSound(sound)->fPlayTime; };
    Mercenary::Instance()->EquipMerc(HireMercenary(5));
    auto& hunter = dynamic_cast<Friend_Hunter&>(*Manager().listFriend.at(0));
    driver.Wait(0.5f);
    float before = lastPlayed("NorArrow");
    hunter.Shot();
    EXPECT_GT(lastPlayed("NorArrow"), before);

    EnemyBase& enemy = yard.Spawn("Enemy_Skeleton01", 5);
    enemy.currentHP = enemy.stat.nMaxHP = 1'000'000'000;
    before = lastPlayed("Gun_Mucine");
    TheHero().drone->Summon();
    EXPECT_TRUE(driver.WaitUntil([&] { return lastPlayed("Gun_Mucine") > before; }, 4));
}

// A newcomer takes the lowest free point, which need not be its place in the party's list.
TEST_F(Mercenaries, EachMemberStartsALevelOnItsOwnPointAfterAnotherLeft) {
    Begin(10);
    Record().nNumCanMerc = 2;
    Mercenary& roster = *Mercenary::Instance();
    const ItemPtr leaving = HireMercenary(0), staying = HireMercenary(1), joining = HireMercenary(2);
    // The first to join takes point 0 and the second point 1. When the first leaves, the second
    // becomes the head of the list but keeps point 1, and the newcomer takes the free point 0
    // while standing second in the list.
    roster.EquipMerc(leaving);
    roster.EquipMerc(staying);
    roster.EquipMerc(leaving);
    roster.EquipMerc(joining);
    ASSERT_EQ(Manager().listFriend.size(), 2u);
    ASSERT_NE(Manager().listFriend[0]->GetPostion(), 0);

    Manager().BuildChallenge(3);
    // Positions are read while the loading screen still waits for its button, so that a member
    // placed on a wrong point has not yet walked to the right one.
    ASSERT_TRUE(driver.WaitUntil([] { return Manager().LoadingContinueBtn->IsActiveSelf(); }, 60));
    for (const Ref<FriendBase>& member : Manager().listFriend) {
        const Vec3 point = TheHero().GetAroundPoint(member->GetPostion());
        EXPECT_LT(Distance(member->Position(), point), 1) << member->GetEntity().Name();
    }
}

// Walls at the hero's left and back, as in a room's corner, so that his left-hand points of the formation, which the
// first member and the porter go to, lie inside the wall. Coming up, every one stands on the open floor before him,
// clear of him and of each other; and one that he steps onto while it waits moves aside.
TEST_F(Mercenaries, InACornerThePartyStandsBesideTheHeroAndClearOfEachOther) {
    EnemyYard yard(driver);
    Hero& hero = TheHero();
    const Vec3 at = hero.Position(), ahead = Flat(hero.GetEntity().Forward());
    // Taken from the formation's point 0 rather than worked out from the hero's facing, so that
    // the wall is sure to stand where that point lies.
    const Vec3 left = Normalized(Flat(hero.GetAroundPoint(0) - at));
    Entity& ground = *FindEntity("TrainingGround");
    const auto wall = [&](Vec3 middle, Vec3 size) {
        ground.AddChild("Wall")
            .SetLayer("Wall")
            .SetPosition(middle)
            .SetRotation(LookRotation(ahead))
            .Add<BoxCollider>(size);
    };
    // The wall is 1 m thick with its middle 1.1 m to the left, so its face is 0.6 m from the hero.
    // Its 12 m run from 1.1 m behind him to 10.9 m ahead.
    wall(at + left * 1.1f + ahead * 4.9f, {1, 3, 12});
    // The same at his back: the face is 0.6 m behind him, and the wall runs from 1.1 m on his left
    // to 10.9 m on his right, closing the corner.
    wall(at - ahead * 1.1f - left * 4.9f, {12, 3, 1});
    // Switching the surface off and on makes it take in the walls, which were added after it was
    // first built.
    ground.Get<NavSurface>()->SetEnabled(false);
    ground.Get<NavSurface>()->SetEnabled(true);

    Record().nNumCanMerc = 2;
    for (const int kind : {0, 4}) Mercenary::Instance()->EquipMerc(HireMercenary(kind));
    std::vector<Follower*> party{Manager().listFriend.at(0).Get(), Manager().listFriend.at(1).Get(),
                                 Manager().porter.Get()};
    const auto apart = [&](const Follower& one) {
        // The distance to the nearest neighbour on the flat, starting with the hero, so one figure
        // covers both standing clear of him and standing clear of the rest.
        float nearest = Distance(Flat(one.Position()), Flat(hero.Position()));
        for (const Follower* other : party)
            if (other != &one) nearest = std::min(nearest, Distance(Flat(one.Position()), Flat(other->Position())));
        return nearest;
    };
    const auto expectClear = [&] {
        for (const Follower* one : party) {
            const Vec3 from = one->Position() - at;
            EXPECT_GT(apart(*one), 1.2f) << one->GetEntity().Name();
            // The 0.6 m here and on the next line are the distances of the walls' faces, so a
            // follower beyond either limit would have its middle inside a wall.
            EXPECT_LT(glm::dot(from, left), 0.6f) << one->GetEntity().Name() << " is not past the wall";
            EXPECT_GT(glm::dot(from, ahead), -0.6f) << one->GetEntity().Name() << " is not past the wall";
        }
    };

    for (std::size_t i = 0; i < party.size(); ++i) {
        // They start on the open side, 7 m to the right and 7, 8 and 9 m ahead, so that all three
        // have to walk up and no two begin on one spot.
        const Vec3 far = at + ahead * (7.0f + static_cast<float>(i)) - left * 7.0f;
        // Each follower is either a FriendBase or a PorterBase, so one of the two casts fails and
        // the other warps it.
        if (auto* member = dynamic_cast<FriendBase*>(party[i])) member->Warp(far);
        if (auto* porter = dynamic_cast<PorterBase*>(party[i])) porter->Warp(far);
    }
    driver.Wait(6);
    {
        SCOPED_TRACE("come up to the corner");
        expectClear();
    }

    // This puts the hero exactly where the first member stands, and it is the member that must
    // give way.
    yard.MoveHero(party[0]->Position());
    driver.Wait(3);
    {
        SCOPED_TRACE("stepped onto");
        EXPECT_GT(Distance(Flat(party[0]->Position()), Flat(hero.Position())), 1.2f);
    }
}

// The fourth member's point lies 4 m from the hero, beyond the inner follow range that the hero's nearer points lie in:
// come up to it, that member rests there as the others do at theirs, rather than running on the spot, and sets out
// again as soon as the hero walks on.
TEST_F(Mercenaries, EveryMemberRestsAtItsPointAndSetsOutWhenTheHeroWalksOn) {
    EnemyYard yard(driver);
    Hero& hero = TheHero();
    Record().nNumCanMerc = Mercenary::kPartySlots;
    for (const int kind : {0, 1, 3, 4}) Mercenary::Instance()->EquipMerc(HireMercenary(kind));
    const auto& party = Manager().listFriend;
    ASSERT_EQ(party.size(), 4u);
    const auto expectAtRest = [&] {
        for (const Ref<FriendBase>& member : party) {
            // The state and the animator's code are checked separately, because a member could
            // count as idle while its legs still run.
            EXPECT_EQ(member->state, State::State_Idle) << member->GetEntity().Name();
            EXPECT_EQ(member->AnimatorControl->GetInteger("state"), Follower::kIdleCode) << member->GetEntity().Name();
            // The furthest point lies 4 m out, so 4.6 m allows for stopping a little beside it.
            EXPECT_LT(Distance(Flat(member->Position()), Flat(hero.Position())), 4.6f) << member->GetEntity().Name();
        }
    };

    const Vec3 ahead = Flat(hero.GetEntity().Forward());
    // Each member starts 4 m behind its own point, so it has to come up and stop, and cannot pass
    // by having stood there from the start.
    for (const Ref<FriendBase>& member : party) member->Warp(hero.GetAroundPoint(member->GetPostion()) - ahead * 4.0f);
    driver.Wait(4);
    {
        SCOPED_TRACE("come up");
        expectAtRest();
    }

    std::vector<Vec3> before;
    for (const Ref<FriendBase>& member : party) before.push_back(member->Position());
    yard.MoveHero(hero.Position() + ahead * 4.0f);
    driver.Wait(4);
    {
        SCOPED_TRACE("walked on");
        expectAtRest();
        // The hero moved 4 m, so having gone more than 3 m shows that a member came along and did
        // not just stay at rest within range.
        for (std::size_t i = 0; i < party.size(); ++i)
            EXPECT_GT(Distance(Flat(party[i]->Position()), Flat(before[i])), 3) << party[i]->GetEntity().Name();
    }
}

// The five rolls at either end of the row, and what the grade then grants.
TEST_F(Mercenaries, TheBestRollsMakeAnSWithEveryBonusAndTheWorstAnFWithNone) {
    Begin(10);
    const ItemPtr merc = HireMercenary(0);
    const ItemDBClass& row = *ItemManager::Instance().ItemDB.GetItemByID(merc->nItemID);
    Mercenary::Instance()->EquipMerc(merc);
    FriendBase& mercenary = *Manager().listFriend.at(0);
    const auto roll = [&](bool best) {
        merc->fCritRatio = best ? row.fMaxCritRatio : row.fMinCritRatio;
        merc->nCritPower = best ? row.nMaxCritPower : row.nMinCritPower;
        merc->fAttckSpeed = static_cast<float>(best ? row.nMaxAttckSpeed : row.nMinAttckSpeed);
        merc->fAddHPbyLevel = best ? 1.2f : 0.8f;
        // Here the lower roll is the better one: it ends up in fDefDmageDown, which multiplies the
        // damage taken, so 0.45 protects more than 0.65.
        merc->fAddMANAbyLevel = best ? 0.45f : 0.65f;
        // The rolls were changed in the item alone; SetItem works the member's grade and figures
        // out from them again.
        mercenary.SetItem(merc);
    };
    roll(true);
    EXPECT_EQ(mercenary.grade, MercGrade::S);
    EXPECT_FLOAT_EQ(mercenary.stat.fCritPower, static_cast<float>(row.nMaxCritPower) * 1.2f);
    EXPECT_FLOAT_EQ(mercenary.stat.fCritProb, row.fMaxCritRatio * 1.1f);
    // The roll of 1.2 and the grade's 1.1 multiply, which makes 1.32 rather than 1.3.
    EXPECT_FLOAT_EQ(mercenary.stat.fDmgUp, 1.2f * 1.1f);
    EXPECT_FLOAT_EQ(mercenary.fAttackSpeed, (1 + static_cast<float>(row.nMaxAttckSpeed) / 100) * 1.2f);
    EXPECT_FLOAT_EQ(mercenary.stat.fDefDmageDown, 0.45f);

    roll(false);
    EXPECT_EQ(mercenary.grade, MercGrade::F);
    EXPECT_FLOAT_EQ(mercenary.stat.fCritPower, static_cast<float>(row.nMinCritPower));
    EXPECT_FLOAT_EQ(mercenary.stat.fDmgUp, 0.8f);
    EXPECT_FLOAT_EQ(mercenary.fAttackSpeed, 1 + static_cast<float>(row.nMinAttckSpeed) / 100);

    // The ratios lie on or just below where a grade begins: 0.2399 is still F and 0.24 is E,
    // 0.8999 is A and 0.9 is S. Outside 0 to 1, and for a value that is not a number, there is no
    // grade at all.
    const std::pair<float, std::optional<MercGrade>> cases[] = {
        {0, MercGrade::F},     {0.2399f, MercGrade::F}, {0.24f, MercGrade::E},  {0.41f, MercGrade::D},
        {0.54f, MercGrade::C}, {0.67f, MercGrade::B},   {0.8f, MercGrade::A},   {0.8999f, MercGrade::A},
        {0.9f, MercGrade::S},  {1, MercGrade::S},       {-0.01f, std::nullopt}, {1.01f, std::nullopt},
        {NAN, std::nullopt}};
    for (const auto& [ratio, grade] : cases) EXPECT_EQ(GradeOfRatio(ratio), grade) << ratio;
    EXPECT_FLOAT_EQ(StarFill(MercGrade::E), 0.285f);
}

using Roster = ServicesTest;

TEST_F(Roster, JoinsLeavesCuresAndDismissesByTaps) {
    Begin(10);
    const ItemPtr first = HireMercenary(0), second = HireMercenary(1);
    const auto choose = [&](const char* slot, const char* button) {
        // The details card of an earlier choice may still be open, so it is closed before a slot
        // in the list is tapped.
        if (driver.IsVisible("MercDetails")) driver.PressKey(Key::Back);
        driver.TapWhenReady(std::string("Roster/List/Content/") + slot, 2);
        driver.Tap(std::string("MercDetails/Panel/Buttons/") + button);
    };
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Merc");

    choose("Slot", "Party");
    ASSERT_EQ(Manager().listFriend.size(), 1u);
    choose("Slot#2", "Party");
    // There is room for one member at this point, so the second is refused with a notice and stays
    // out.
    ExpectNotice("Message_UnlockMerc");
    EXPECT_FALSE(second->InDungeonParty());

    // The fall is set on the item and saved, so after the restart the member must come back fallen
    // from the record alone.
    first->Fall(50);
    MyInfo::Instance().Save_currentCharInfo();
    RestartAndEnter();
    const FriendBase& fallen = *Manager().listFriend.at(0);
    EXPECT_EQ(fallen.state, State::State_Die);
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Merc");
    // One coin short must be refused; the exact price, set further down, must do and leave
    // nothing.
    Record().nMoney = Mercenary::kCurePrice - 1;
    driver.Tap("Merc_UI_Cure");
    ExpectNotice("Message_NoGold");
    Record().nMoney = Mercenary::kCurePrice;
    driver.TapWhenReady("Merc_UI_Cure", 2);
    EXPECT_EQ(Record().nMoney, 0);
    EXPECT_FALSE(fallen.Item->IsFallen());

    // The same button that let the first member join now lets it leave, which frees the place for
    // the second.
    choose("Slot", "Party");
    EXPECT_TRUE(Manager().listFriend.empty());
    choose("Slot#2", "Party");
    // The second is dismissed while it serves, so it has to vanish from the party as well as from
    // the roster, and the restart shows that the dismissal was saved.
    choose("Slot#2", "Merc_UI_Dismiss");
    driver.Tap("ConfirmDismissal/Panel/Buttons/Merc_UI_Dismiss");
    EXPECT_TRUE(Manager().listFriend.empty());
    RestartAndEnter();
    ASSERT_EQ(Record().MyMercenaryList.size(), 1u);
    EXPECT_EQ(Record().MyMercenaryList[0]->nItemID, first->nItemID);
}

TEST_F(Roster, TheWavePartyIsChosenApartAndServesOnlyInTheArena) {
    Begin(10);
    const ItemPtr forWaves = HireMercenary(0), forFloors = HireMercenary(1);
    // One mercenary joins the dungeon party here and the other joins the wave party by taps below,
    // so either party turning up in the wrong place would show at once.
    Mercenary::Instance()->EquipMerc(forFloors);
    const auto party = [] {
        std::vector<ItemPtr> items;
        for (const auto& member : Manager().listFriend) items.push_back(member->Item);
        return items;
    };

    driver.Tap("ModeButtons/Wave");
    driver.TapWhenReady("Party/Slot/Add", 2);
    driver.TapWhenReady("Content/Slot", 2);
    driver.Tap("WaveListDetails/Panel/Buttons/Party");
    if (driver.IsVisible("WaveListDetails")) driver.PressKey(Key::Back);
    driver.TapWhenReady("Go", 2);
    driver.Wait(2);
    EnterLevel(driver);
    EXPECT_EQ(party(), std::vector{forWaves});

    // Going back to a floor must bring the dungeon member back and leave the wave member out,
    // though nothing is chosen again.
    driver.TapWhenReady("ModeButtons/LevelSelect");
    driver.TapWhenReady("10/Bt");
    EnterLevel(driver);
    EXPECT_EQ(party(), std::vector{forFloors});
}

// The grade's lines sit under the rolled shares, which add to the hero's, so each says that it multiplies, and by as
// much as the member's figures show.
TEST_F(Roster, TheCardsGradeLinesSayHowTheyMultiplyTheRolls) {
    Begin(10);
    const ItemPtr merc = HireMercenary(0);
    const ItemDBClass& row = *ItemManager::Instance().ItemDB.GetItemByID(merc->nItemID);
    // The best roll in all five figures gives an S, the one grade at which all four bonus lines
    // apply together.
    merc->fCritRatio = row.fMaxCritRatio;
    merc->nCritPower = row.nMaxCritPower;
    merc->fAttckSpeed = static_cast<float>(row.nMaxAttckSpeed);
    merc->fAddHPbyLevel = 1.2f;
    merc->fAddMANAbyLevel = 0.45f;
    Mercenary::Instance()->EquipMerc(merc);
    const FriendBase& member = *Manager().listFriend.at(0);
    ASSERT_EQ(member.grade, MercGrade::S);

    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Merc");
    driver.TapWhenReady("Roster/List/Content/Slot", 2);
    const std::vector<ScreenItem> texts = driver.Texts();
    const auto shown = [&](const std::string& label) {
        return std::ranges::find(texts, label, &ScreenItem::label) != texts.end();
    };
    // Each case ties a line of text to the figure it speaks of, so changing a multiplier without
    // its text, or the text without the multiplier, fails.
    const struct {
        const char* line;
        float got, rolled, factor;
    } cases[] = {
        {"Grade C: critical damage ×1.2", member.stat.fCritPower, static_cast<float>(row.nMaxCritPower), 1.2f},
        {"Grade B: critical chance ×1.1", member.stat.fCritProb, row.fMaxCritRatio, 1.1f},
        {"Grade A: damage ×1.1", member.stat.fDmgUp, 1.2f, 1.1f},
        {"Grade S: attack speed ×1.2", member.fAttackSpeed, 1 + static_cast<float>(row.nMaxAttckSpeed) / 100, 1.2f},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(shown(c.line)) << c.line;
        EXPECT_FLOAT_EQ(c.got, c.rolled * c.factor) << c.line;
    }
    const std::string rolled = "+" + FormatNumber(row.fMaxCritRatio, "0.0") + "% critical chance";
    // The label goes on after the words looked for, so its beginning is compared and not the
    // whole.
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const ScreenItem& text) { return text.label.starts_with(rolled); }));
}

TEST_F(Roster, TheArenaTakesFiveAtMostButAnyOfTheFiveMayLeave) {
    Begin(10);
    std::vector<ItemPtr> hired;
    for (int kind = 0; kind < 6; ++kind) hired.push_back(HireMercenary(kind));
    // Four join directly, which leaves one free place for the taps to fill and a sixth mercenary
    // to be turned away.
    for (int i = 0; i < 4; ++i) hired[i]->JoinWaveParty();
    const auto toggle = [&](int listSlot) {
        // The list position counts from 0 and the slots' names from 1, so toggle(4) taps Slot#5.
        driver.TapWhenReady("Roster/Content/Slot#" + std::to_string(listSlot + 1), 2);
        driver.Tap("WaveListDetails/Panel/Buttons/Party");
    };
    driver.TapWhenReady("ModeButtons/Wave", 5);
    driver.TapWhenReady("Party/Slot#5/Add", 2);
    toggle(4);
    ASSERT_TRUE(hired[4]->InWaveParty());
    toggle(5);
    ExpectNotice("Nomore_WaveMerc");
    EXPECT_FALSE(hired[5]->InWaveParty());
    // With the party full, taking out its third member must still work, and the place it leaves
    // must then admit the one refused before.
    toggle(2);
    EXPECT_FALSE(hired[2]->InWaveParty());
    toggle(5);
    EXPECT_TRUE(hired[5]->InWaveParty());
}

// As a record from another version of the table might hold.
TEST_F(Roster, AMercenaryOfNoKnownKindStaysInTheRecordButIsNeverSpawned) {
    Begin(10);
    const ItemPtr odd = HireMercenary(0);
    odd->nItemID = 1200;  // a sword's row
    // It joins both parties, so that a dungeon level and the arena each have the chance to spawn
    // it.
    odd->JoinDungeonParty();
    odd->JoinWaveParty();
    MyInfo::Instance().Save_currentCharInfo();
    RestartAndEnter();
    EXPECT_TRUE(Manager().listFriend.empty());

    driver.TapWhenReady("ModeButtons/Wave", 5);
    driver.TapWhenReady("Go", 2);
    driver.Wait(2);
    EnterLevel(driver);
    EXPECT_TRUE(Manager().listFriend.empty());
    // It is skipped when the party is spawned but not deleted, so the record still holds it after
    // both levels.
    EXPECT_EQ(Record().MyMercenaryList.size(), 1u);
}

TEST_F(Roster, AHiredKindIsSoldOutAtOnceAndForSaleAgainOnceDismissed) {
    Begin(10);
    Record().nMoney = 5000;
    constexpr const char* kSoldOut = "Shop_Mercenary/Content/18000/BuyButton/SoldOut";
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Shop");
    driver.Tap("Shelves/Shop_Mercenary");
    EXPECT_FALSE(driver.IsVisible(kSoldOut));
    driver.Tap("Shop_Mercenary/Content/18000/BuyButton");
    driver.TapWhenReady("ShopBuy/Buttons/Shop_Message_Buy", 2);
    driver.TapWhenReady("OpenMercWindow/Content/Panel/Buttons/OK", 2);
    EXPECT_TRUE(driver.IsVisible(kSoldOut));

    // This dismissal goes past the windows, so the test leaves the shop and opens it again before
    // it looks at the shelf.
    Mercenary::Instance()->RemoveItem(Record().MyMercenaryList.at(0));
    driver.Tap("Menu/Merc");
    driver.Tap("Menu/Shop");
    EXPECT_FALSE(driver.IsVisible(kSoldOut));
}

TEST_F(Roster, TheGradeRunsFromTheWorstRollToTheBest) {
    Begin(10);
    std::set<MercGrade> seen;
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item_id::kFirstMercenary);
    for (int roll = 0; roll < 3000; ++roll) {
        // Odd turns roll a Unique and even ones a Normal, 1500 of each, so both rarities add to
        // the grades seen.
        const ItemPtr merc = ItemManager::GenerateItem(row, 1, roll % 2 ? eRarity_Unique : eRarity_Normal, false);
        const auto grade = GradeOfRatio(GradeRatio(*merc));
        // A ratio outside 0 to 1 has no grade, so this also checks that no generated roll falls
        // outside its row's limits.
        ASSERT_TRUE(grade);
        seen.insert(*grade);
    }
    // Both ends of the scale must turn up among the 3000 rolls; how often they do is left open.
    EXPECT_TRUE(seen.contains(MercGrade::F) && seen.contains(MercGrade::S));
}

}  // namespace
}  // namespace ember
