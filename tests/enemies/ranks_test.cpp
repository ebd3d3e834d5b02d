#include <fmt/format.h>

#include <algorithm>

#include "enemies/enemy_skills.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/escort_grid.h"
#include "enemies/escort_leaders.h"
#include "enemies/relic_drop.h"
#include "items/item_base.h"
#include "platform/physics/collider.h"
#include "support/yard_test.h"

namespace ember {
namespace {

using RanksTest = YardTest;

template <class Skill>
bool Has(const EnemyBase& enemy) {
    return static_cast<bool>(enemy.GetEntity().GetInChildren<Skill>());
}

// As it would be without its passive skill, which is drawn at random.
float PlainHP(const EnemyBase& enemy) {
    return enemy.stat.nMaxHP.ToFloat() / (Has<EnemySkill_HealthUP>(enemy) ? 2 : 1);
}

TEST_F(RanksTest, NumbersGrowWithTheFloor) {
    const EnemyBase& first = yard.Spawn("Enemy_Spider", 5);
    EXPECT_NEAR(first.stat.nMaxHP.ToFloat(), 51.771f, 0.001f);
    EXPECT_NEAR(first.stat.nAttackPower.ToFloat(),
                287.84f * Gamemanager::Instance()->ChangeMonAttByLevelCurve.Evaluate(0.02f), 0.001f);

    Record().nCurrentFloor = 200;
    EXPECT_NEAR(yard.Spawn("Enemy_Spider", 5).stat.nAttackPower.ToFloat(), 1064, 0.01f);
}

// Deeper down the attack grows on without the curve, so the first floors past it must not hit several times harder.
TEST_F(RanksTest, ABlowGrowsSmoothlyPastTheFloorWhereTheAttackCurveStops) {
    const auto blow = [&](int floor) {
        Record().nCurrentFloor = floor;
        yard.Clear();
        EnemyBase& spider = yard.Spawn("Enemy_Spider", 5);
        const float ratio = spider.GetEntity().Find("Coll_Weapon")->Get<EnemyWeaponInfo>()->fDamageRatio;
        return spider.stat.nAttackPower.ToFloat() * ratio;
    };
    const float above = blow(198);
    const float past = blow(200);
    EXPECT_GT(past, above * 0.9f);
    EXPECT_LT(past, above * 1.1f);
    EXPECT_GT(blow(202), past);
}

TEST_F(RanksTest, ChampionsUniquesAndBossesAreTougherAndRicher) {
    const float hp = PlainHP(yard.Spawn("Enemy_Spider", 5));
    EnemyBase& champion = yard.Spawn("Enemy_Spider", 15);
    champion.ChangeChampionMonster(EnemyTemplate("Enemy_Spider"), nullptr, 3);
    ASSERT_EQ(champion.juniorList.size(), 4u);

    struct Rank {
        const EnemyBase& enemy;
        float hpFactor;
        int rolls, noDrop, weapon;
        std::size_t skills;
    };
    for (const Rank& rank :
         {Rank{*champion.juniorList.front()->Get<EnemyBase>(), 1.5f, 2, 1600, 150, 0},
          Rank{champion, 4, 5, 1600, 450, 2}, Rank{yard.Spawn("Enemy_DK_Mermaid", 5), 10, 8, 800, 450, 2},
          Rank{yard.Spawn("Demon_Juggernaut", 5), 25, 15, 800, 450, 1}}) {
        SCOPED_TRACE(rank.hpFactor);
        EXPECT_NEAR(PlainHP(rank.enemy), hp * rank.hpFactor, 0.01f);
        EXPECT_EQ(rank.enemy.nNumTCPick, rank.rolls);
        EXPECT_EQ(rank.enemy.TC.NoDrop, rank.noDrop);
        EXPECT_EQ(rank.enemy.TC.Weapon, rank.weapon);
        EXPECT_EQ(rank.enemy.Skills.size(), rank.skills);
    }
}

TEST(EscortGridTest, StepsOverTheLeader) {
    const std::vector<Vec3> grid = EscortGrid();
    EXPECT_EQ(std::ranges::count(grid, kZero), 0);
    EXPECT_EQ(grid[0], Vec3(-3, 0, 3));
    EXPECT_EQ(grid[14], Vec3(4.5f, 0, 0));
    EXPECT_EQ(grid[23], Vec3(1.5f, 0, -3));
}

TEST_F(RanksTest, AUniqueMonstersEscortWakesWithIt) {
    auto& unique = dynamic_cast<EnemyDKBase&>(yard.Spawn("Enemy_DK_DualBlade", 15));
    unique.CreateSpawnJunior(unique.Position());
    unique.GetEntity().SetActive(false);
    const auto awake = [&] { return std::ranges::count_if(unique.juniorList, [](auto& j) { return j->IsActive(); }); };
    EXPECT_EQ(awake(), 0);
    unique.GetEntity().SetActive(true);
    EXPECT_EQ(awake(), 4);
}

// Put to sleep by its waypoint as the floor is filled, a gargoyle champion wakes with its two or three gargoyles.
TEST_F(RanksTest, AChampionKindsEscortWakesWithItOnAFloor) {
    EnemyBase& champion = yard.Spawn("Enemy_Champ_Gargoyle", 15);
    champion.GetEntity().SetActive(false);
    const auto awake = [&] {
        return std::ranges::count_if(champion.juniorList, [](auto& j) { return j->IsActive(); });
    };
    ASSERT_GE(champion.juniorList.size(), 2u);
    driver.Step();
    EXPECT_EQ(awake(), 0);

    champion.GetEntity().SetActive(true);
    driver.Step();
    EXPECT_EQ(awake(), std::ssize(champion.juniorList));
}

// Drawn as a floor's champion, the gargoyle champion leads juniors of its own kind; they follow it alone, without
// gargoyles of their own, or fifty bodies stand in one heap.
TEST_F(RanksTest, AJuniorBringsNoEscortOfItsOwn) {
    const auto gargoyles = [] { return std::ssize(FindEntity("Enemies")->GetAllInChildren<EnemyBase>(true)); };
    EnemyBase& champion = yard.Spawn("Enemy_Champ_Gargoyle", 15);
    const auto ownEscort = std::ssize(champion.juniorList);
    const auto before = gargoyles();
    champion.ChangeChampionMonster(EnemyTemplate("Enemy_Champ_Gargoyle"), nullptr, 5);
    ASSERT_EQ(std::ssize(champion.juniorList), ownEscort + 7);
    EXPECT_EQ(gargoyles(), before + 7);
    for (const Ref<Entity>& junior : champion.juniorList) EXPECT_TRUE(junior->Get<EnemyBase>()->juniorList.empty());
}

// The escorts' grid and a floor group's share their lattice. A place where any body already stands passes to the next.
TEST_F(RanksTest, NoTwoBodiesAreMadeOnOneSpot) {
    const auto stacked = [] {
        const auto all = FindEntity("Enemies")->GetAllInChildren<EnemyBase>(true);
        return std::ranges::count_if(all, [&](const Ref<EnemyBase>& enemy) {
            return std::ranges::any_of(all, [&](const Ref<EnemyBase>& other) {
                return other != enemy && SqrDistance(other->Position(), enemy->Position()) < 0.25f;
            });
        });
    };
    EnemyBase& first = yard.Spawn("Enemy_Gargoyle", 15);
    // Its escort's first place, three metres to the left and three ahead, is taken.
    const Vec3 spot = first.Position() + Vec3(3, 0, -3);
    auto& leader = *CreateEnemy(EnemyTemplate("Enemy_Champ_Gargoyle"), spot).Get<EnemyBase>();
    EXPECT_GE(std::ssize(leader.juniorList), 2);
    EXPECT_EQ(stacked(), 0);

    // Made a champion, it puts its juniors round its escort and the gargoyle that stood there first.
    leader.ChangeChampionMonster(EnemyTemplate("Enemy_Gargoyle"), nullptr, 5);
    EXPECT_GE(std::ssize(leader.juniorList), 2 + 7);
    EXPECT_EQ(stacked(), 0);
}

TEST_F(RanksTest, EveryHarmfulSkillHurtsAHeroWhoStandsInIt) {
    const std::pair<const char*, Vec3> skills[]{
        {"ElectroBall", kZero}, {"ElectroBeam", kForward * 3.0f}, {"Frost", kZero}, {"GroundFire", kZero}};
    for (const auto& [name, offset] : skills) {
        yard.Clear();
        yard.CastOnce(yard.SpawnStill("Enemy_MaskedOrc", 20), name);
        const Ref<Entity> effect = FindEntity(fmt::format("ES_{0}/ES_{0}", name));
        ASSERT_TRUE(effect) << name;
        yard.MoveHero(Flat(effect->ToWorld(offset)));
        EXPECT_TRUE(HeroGetsHurt(4)) << name;
        EXPECT_TRUE(driver.WaitUntil([&] { return !effect->IsActive(); }, 7)) << name;
    }
}

// A beam rooted beyond a wall ends at the wall, as it is drawn and where it strikes.
TEST_F(RanksTest, AWallStopsABeam) {
    constexpr float kWallAhead = 1.5f;
    for (const bool walled : {false, true}) {
        SCOPED_TRACE(walled ? "behind a wall" : "in the open");
        yard.Clear();
        yard.CastOnce(yard.SpawnStill("Enemy_MaskedOrc", 20), "ElectroBeam");
        const Ref<Entity> beam = FindEntity("ES_ElectroBeam/ES_ElectroBeam");
        ASSERT_TRUE(beam);
        Entity& wall = Entity::Create("Wall").SetLayer("Wall");
        wall.SetPosition(Flat(beam->ToWorld(kForward * kWallAhead))).SetRotation(beam->Rotation()).SetActive(walled);
        wall.Add<BoxCollider>(Vec3(6, 3, 0.5f), Vec3(0, 1.5f, 0));
        yard.MoveHero(Flat(beam->ToWorld(kForward * 3.0f)));
        driver.Wait(1);  // at full length, and not yet turning
        const float drawn = beam->Find("Line")->LocalScale().z * 7;
        EXPECT_NEAR(drawn, walled ? kWallAhead - 0.25f : 7, 0.1f);
        EXPECT_EQ(HeroGetsHurt(1), !walled);
        wall.DestroyNow();
    }
}

TEST_F(RanksTest, TheFireShieldProtectsBriefly) {
    EnemyBase& orc = yard.SpawnStill("Enemy_MaskedOrc", 5);
    yard.CastOnce(orc, "FireShield");
    orc.SetDamage(yard.Hit());
    EXPECT_EQ(orc.HPRatio(), 1);
    driver.Wait(1.5f);
    orc.SetDamage(yard.Hit());
    EXPECT_LT(orc.HPRatio(), 1);
}

TEST_F(RanksTest, RelicsAreHeldBackOnlyUntilTheChallengeIsWon) {
    EnemyBase& source = yard.SpawnStill("Enemy_Spider", 20);
    auto& heldBack = Gamemanager::Instance()->delayDropItems;
    const auto roll = [&](int cap) {
        source.Start(RollRelics({eItemRelicPropertyType_HP, 16001}, cap, true, source.GetEntity()));
        driver.Wait(3);
        return heldBack.size();
    };

    Record().nMaxFloor = 40;
    Record().nCurrentFloor = 38;
    EXPECT_EQ(roll(3000), 0u) << "above the deepest floor reached";
    Record().nCurrentFloor = 64;  // twelve levels beyond: thirteen certain rolls
    EXPECT_EQ(roll(3000), 13u);
    MyInfo::Instance().GetRelic(eItemRelicPropertyType_HP)->nStack = 2999;
    EXPECT_EQ(roll(3000), 14u);

    source.Start(DropHeldBackItems(source.GetEntity(), LateRelics::AtTheirSource));
    EXPECT_EQ(roll(3000), 0u) << "won during the drop";
    EXPECT_EQ(roll(3000), 0u) << "won after it";
}

}  // namespace
}  // namespace ember
