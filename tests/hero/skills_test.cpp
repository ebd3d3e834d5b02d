// What sets, options and interruptions do to the skills.
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "combat/heavy_gun_disable.h"
#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/waypoint.h"
#include "hero/hero_weapon_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "support/training_test.h"

namespace ember {
namespace {

using Skills = TrainingTest;

// Two ranges are tried, a nearer and a farther one. The hit is judged once the hero is idle again,
// so the blow may land at any moment of the charge.
TEST_F(Skills, ThePaladinChargesAtADistantEnemyAndHitsIt) {
    for (const float distance : {5.2f, 7.3f}) {
        ground.Reset();
        const EnemyBase& enemy = ground.AddDummy(distance);
        Press(0);
        // Seeing the charge begin first makes the hit below count as the charge's, and not as that
        // of a blow struck from where the hero stood.
        ASSERT_TRUE(WaitFor(hero.state_Charging, 0.1f));
        ASSERT_TRUE(WaitFor(hero.state_Idle));
        EXPECT_LT(enemy.currentHP, enemy.stat.nMaxHP) << distance;
    }
}

// How low the blades in the hero's hands reach, above his feet.
float LowestBlade(const Hero_Main& hero) {
    // Starts at the largest float so that the first corner replaces it. With no mesh under either
    // hand it would stay there, and the result would be a huge height and not zero.
    float lowest = std::numeric_limits<float>::max();
    for (const Ref<Entity>& hand : {hero.Dummy_LeftHand, hero.Dummy_RightHand}) {
        for (const Ref<MeshRenderer>& blade : hand->GetAllInChildren<MeshRenderer>()) {
            // The mesh keeps its corners in its own space, so each is taken through the blade's
            // world matrix. The 1 as fourth component makes the matrix move the point as well as
            // turn and scale it.
            const Mat4 world = blade->GetEntity().WorldMatrix();
            for (const Vec3& corner : blade->mesh->positions) lowest = std::min(lowest, (world * Vec4(corner, 1)).y);
        }
    }
    return lowest - hero.Position().y;
}

// The fury's pillar burns from the moment it is called, so the blades must already have met the floor when its first
// flames strike, and not come down a fifth of a second after them.
TEST_F(Skills, TheFurysBladesMeetTheFloorAsItsFirstFlamesStrike) {
    for (const auto& [weapon, name] :
         {std::pair(eWeaponType_DoubleHand, "dual"), {eWeaponType_TwoHand, "two-handed"}}) {
        ground.Wield(weapon);
        ground.Reset();
        const EnemyBase& enemy = ground.AddDummy(1.6f);
        Press(2);
        // The lowest point over the whole swing stands for the floor contact, so the test needs no
        // height written down for each weapon.
        float lowest = std::numeric_limits<float>::max();
        std::optional<float> atFirstStrike;
        // The loop runs on after the first strike, since blades that are late come down only then.
        // Were they at 0.35 m when the flames struck and at 0.05 m later, the difference of 0.30 m
        // would fail the limit of 0.1 m.
        for (int frame = 0; frame < 45; ++frame) {
            driver.Step();
            lowest = std::min(lowest, LowestBlade(hero));
            // Kept from the first frame that shows a loss of health. That frame's height has
            // already gone into `lowest`, so the difference below cannot be negative; an empty
            // value means that the pillar never struck.
            if (!atFirstStrike && enemy.currentHP < enemy.stat.nMaxHP) atFirstStrike = LowestBlade(hero);
        }
        ASSERT_TRUE(atFirstStrike) << name;
        EXPECT_LT(*atFirstStrike - lowest, 0.1f)
            << name << ": the blades are " << *atFirstStrike - lowest << " m above where they come down";
    }
}

TEST_F(Skills, ABlowThatThrowsAnEnemyLandsOnlyOnce) {
    ground.Wield(eWeaponType_TwoHand);
    const EnemyBase& enemy = ground.AddDummy(2);
    Press(0);
    ASSERT_TRUE(driver.WaitUntil([&] { return enemy.currentHP < enemy.stat.nMaxHP; }, 1));
    EXPECT_TRUE(enemy.GetEntity().IsOnLayer("Ragdoll"));
    ASSERT_TRUE(WaitFor(hero.state_Idle));
    // Read after the whole move has ended, so that a second hit from the same swing would show as
    // a loss greater than one blow's damage.
    EXPECT_EQ(enemy.stat.nMaxHP - enemy.currentHP, hero.Coll_NormalAttack_2Hand->Get<HeroWeaponInfo>()->nDamage);
}

// The button stays down to the end, so it is the mana that stops the spin and not a release.
TEST_F(Skills, TheWhirlwindSpinsUntilTheManaRunsOut) {
    const int cost = hero.state_Whirlwind->skillInfo.nNeedMP;
    stat.nRecoveryMANA = 0;
    // Pays for the start and three ticks at half the cost. Were the cost 20, the hero would begin
    // with 50: the start leaves 30, two ticks leave 10, and the third is refused because 10 is not
    // more than 10. Recovery is set to zero so that nothing blurs this sum.
    stat.fCurMP = static_cast<float>(cost + 3 * (cost / 2));
    Hold(3);
    driver.Wait(1.4f);
    // Still spinning at 1.4 s and idle within 0.3 s more: the two checks together bound the length
    // of the spin from both sides.
    EXPECT_TRUE(In(hero.state_Whirlwind));
    EXPECT_TRUE(WaitFor(hero.state_Idle, 0.3f));
    EXPECT_EQ(stat.fCurMP, cost / 2) << "a tick needs more than it costs";
}

TEST_F(Skills, AFreezeEndsTheWhirlwindAndHoldsTheHero) {
    Hold(3);
    driver.Wait(0.2f);
    Strike(1, DeBuffType_Frost);
    // Let go while frozen, since a button still held would start the whirlwind again at the thaw,
    // as the next test shows, and spoil the presses below.
    Hold(3, false);
    ASSERT_TRUE(WaitFor(hero.state_Idle, 0.1f));
    EXPECT_TRUE(hero.GetEntity().IsOnLayer("Player"));
    Press(0);
    // A frozen hero is idle too, so the state alone does not tell that he can act; the ignored
    // press does. The same press after the wait must start the attack.
    EXPECT_TRUE(In(hero.state_Idle));
    driver.Wait(3);
    Press(0);
    EXPECT_TRUE(In(hero.state_Melee_NormalAttack));
}

// The freeze ends the whirlwind; the button still held spins the hero again as he thaws.
TEST_F(Skills, ASkillHeldThroughAFreezeStartsAtTheThaw) {
    // Filled up so that the second whirlwind cannot be refused for want of mana after the first
    // has spent some.
    stat.fCurMP = stat.fMaxMP;
    Hold(3);
    driver.Wait(0.2f);
    Strike(1, DeBuffType_Frost);
    ASSERT_TRUE(WaitFor(hero.state_Idle, 0.1f));
    driver.Wait(1);
    EXPECT_TRUE(In(hero.state_Idle)) << "frozen";
    EXPECT_TRUE(WaitFor(hero.state_Whirlwind, 2.5f)) << "after the thaw";
    Hold(3, false);
}

TEST_F(Skills, TheCountdownNeverReadsZeroWhileTheSkillCools) {
    Press(1);
    const IHeroState& skill = *hero.SkillSlot01;
    ASSERT_TRUE(driver.WaitUntil([&] { return skill.isCoolTime; }, 1));
    const ui::Text& text = *skill.textCoolTime;
    std::string last;
    // The condition also does the sampling: at each poll it remembers the number on show and
    // checks it, then tells whether the cooldown is over. Inside it stands an EXPECT, because a
    // failing ASSERT returns without a value and does not compile in a lambda that returns bool.
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            // A hidden text may still hold an old number, so it counts only while its entity is
            // switched on.
            if (text.GetEntity().IsActiveSelf()) last = text.GetText();
            EXPECT_FALSE(text.GetEntity().IsActiveSelf() && text.GetText() == "0.0") << skill.fAccumCooltime;
            return !skill.isCoolTime;
        },
        30));
    // The countdown must reach its last tenth and stop there. With 0.04 s left, rounding to the
    // nearest tenth would read 0.0, while rounding up reads 0.1.
    EXPECT_EQ(last, "0.1");
    EXPECT_FALSE(text.GetEntity().IsActiveSelf()) << "a ready skill shows no number";
}

TEST_F(Skills, AnInterruptedOmniModeStillCoolsDown) {
    Press(5);
    hero.TimeFail();
    driver.Wait(0.1f);
    EXPECT_FALSE(hero.bBersekShader);
    // Only a tenth of a second has passed since the interruption, so a value above 19 can only be
    // time still to wait: the skill was charged its cooldown although it was cut short.
    EXPECT_GT(hero.state_OmniSlash->fAccumCooltime, 19);
}

TEST_F(Skills, TheBerserkEndsOnTheSpeedsOfTheWeaponThenHeld) {
    ground.Wield(eWeaponType_DoubleHand);
    const float walk = hero.fMoveSpeed;
    Press(5);
    ASSERT_TRUE(WaitFor(hero.state_Idle));
    EXPECT_FLOAT_EQ(hero.fMoveSpeed, walk * 1.2f);
    ground.Wield(eWeaponType_Staff);
    // Read after the change of weapon, with the berserk still running. Its end must leave this
    // speed alone and not put back the one that it found under the dual weapons.
    const float staffSpeed = hero.AnimatorControl->GetFloat("ComboSpeed");
    ASSERT_TRUE(driver.WaitUntil([&] { return !hero.bBersekShader; }));
    EXPECT_FLOAT_EQ(hero.AnimatorControl->GetFloat("ComboSpeed"), staffSpeed);
    // The run speed, unlike the combo speed, is compared with that from before the berserk: the
    // added fifth must be gone although the weapon changed in between.
    EXPECT_FLOAT_EQ(hero.fMoveSpeed, walk);
}

// The stats are summed again at every level-up and every change of gear, which come often in a fight.
TEST_F(Skills, NewStatsKeepTheHasteOfTheSkillsThatRun) {
    // Attack and run speed are taken as a pair, so that one comparison catches a change in either.
    const auto paces = [&] { return std::pair(hero.AnimatorControl->GetFloat("ComboSpeed"), hero.fMoveSpeed); };
    ground.Wield(eWeaponType_DoubleHand);
    MyInfo::Instance().GetSkillList(skillType_OmniMode)->subSkill.at(1).nCurStat = 4;
    const auto [plainAttack, plainRun] = paces();
    Press(5);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.bBersekShader; }, 3));
    const auto raging = paces();
    // Without a real gain here, the comparison after the new stats would hold even if the haste
    // had been lost.
    ASSERT_GT(raging.first, plainAttack);
    ASSERT_GT(raging.second, plainRun);
    MyInfo::Instance().UpdateStat();
    // Compared exactly: a haste dropped by the new sum would fall back to the plain speeds, and
    // one added a second time would go beyond the raging ones.
    EXPECT_EQ(paces(), raging) << "in the berserk";
    ASSERT_TRUE(driver.WaitUntil([&] { return !hero.bBersekShader; }, 40));
    // The new sum must not have taken the hastened speeds for the plain ones either, or some of
    // the haste would remain after the berserk.
    EXPECT_EQ(paces(), std::pair(plainAttack, plainRun));

    ground.WearSet(eItemSetType_SET03);
    ground.Wield(eWeaponType_Wand);
    ground.Reset();
    const float wandSpeed = hero.AnimatorControl->GetFloat("ComboSpeed");
    Press(5);
    driver.Wait(0.5f);
    const float raining = hero.AnimatorControl->GetFloat("ComboSpeed");
    ASSERT_GT(raining, wandSpeed);
    MyInfo::Instance().UpdateStat();
    EXPECT_EQ(hero.AnimatorControl->GetFloat("ComboSpeed"), raining) << "under the meteors";
}

// From ten stacks the skill relic cuts every mana cost; one taken up in a level must cut what the buttons ask at once,
// as the skill window shows it.
TEST_F(Skills, ARelicTakenUpCutsTheManaThatTheSkillsCost) {
    MyInfo& info = MyInfo::Instance();
    // One short of the ten stacks at which the cut begins, so that the single relic added below is
    // what crosses the line.
    info.GetRelic(eItemRelicPropertyType_SkillDmg)->nStack = 9;
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item_id::kFirstRelic + 5);
    // The row is found by counting on from the first relic, so this makes sure that the count
    // still lands on the skill relic.
    ASSERT_EQ(row->RelicPropertyList.at(0), eItemRelicPropertyType_SkillDmg);
    Inventory::Instance()->AddItem(ItemManager::GenerateItem(row, 1, eRarity_Unique, false), true);
    ASSERT_EQ(info.RelicStack(eItemRelicPropertyType_SkillDmg), 10);
    for (const auto& [state, skill] :
         {std::pair(&Hero::state_Whirlwind, skillType_WhirlWind), std::pair(&Hero::state_Grenade, skillType_Grenade),
          std::pair(&Hero::state_Meteo, skillType_Meteo)}) {
        SCOPED_TRACE(static_cast<int>(skill));
        const int cost = (hero.*state)->skillInfo.nNeedMP;
        // The cost held by the skill's state must match one worked out afresh. That it is also
        // below the list's base cost shows that the two do not agree merely because neither was
        // cut.
        EXPECT_EQ(cost, info.CalcManaCost(skill));
        EXPECT_LT(cost, info.GetSkillList(skill)->nManaCost);
    }
}

// As up a flight of stairs: the turret and the hydra stand on the floor ahead, not at the height of the hero's feet.
TEST_F(Skills, TurretsAndHydrasStandOnTheFloorWhereTheyAreSetDown) {
    constexpr float kRise = 0.8f;
    const float floor = hero.Position().y;
    Entity& step = Scenes::MainRoot().AddChild("Step").SetLayer("Ground");
    // The box is placed by its middle, so raising it by half its height, 0.4 m, puts its top 0.8 m
    // above the floor. At 4.5 m ahead, its 5 m square does not reach back to the hero, who stays
    // on the lower floor.
    step.SetPosition(hero.Position() + TrainingGround::Ahead() * 4.5f + kUp * (kRise / 2));
    step.Add<BoxCollider>(Vec3(5, kRise, 5));
    // The last member of each tuple points to the hero's list in which that skill's summons are
    // found, so one loop body serves both classes.
    for (const auto& [weapon, button, standing] : {std::tuple(eWeaponType_Pistol, 5, &Hero_Main::TurretList),
                                                   std::tuple(eWeaponType_Wand, 4, &Hero_Main::HydraList)}) {
        SCOPED_TRACE(button);
        ground.Wield(weapon);
        ground.Reset();
        stat.fCurMP = stat.fMaxMP;
        Press(button);
        ASSERT_TRUE(driver.WaitUntil([&] { return !(hero.*standing).empty(); }, 2));
        EXPECT_NEAR((hero.*standing).back()->Position().y, floor + kRise, 0.01f);
    }
}

TEST_F(Skills, ASkillKeepsCoolingUnderAnotherClass) {
    Press(1);
    ASSERT_TRUE(WaitFor(hero.state_Idle));
    ground.Wield(eWeaponType_Wand);
    // The dodge is no longer on any button of the magician, yet its time must run on. Its number
    // is hidden, as the first button now shows another skill.
    EXPECT_TRUE(hero.state_Avoid->isCoolTime);
    EXPECT_FALSE(driver.IsVisible("SkillButton01/icon/Text"));
    driver.Wait(5);
    EXPECT_FALSE(hero.state_Avoid->isCoolTime);
}

TEST_F(Skills, AButtonHeldThroughAClassChangeDoesNotCastAnUnboughtSkill) {
    MyInfo::Instance().GetSkill(skillType_Orb)->bBuySkill = false;
    // Sets the flag of a held button directly, where a press would first cast the skill of the
    // class that the hero has now.
    hero.bPressed_Skill02 = true;
    ground.Wield(eWeaponType_Wand);
    driver.Wait(0.2f);
    EXPECT_TRUE(In(hero.state_Idle));
    EXPECT_TRUE(driver.IsVisible("SkillButton02/Lock"));
}

TEST_F(Skills, ASlideCutShortLeavesNoColliderOn) {
    ground.Wield(eWeaponType_Pistol);
    Press(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.Coll_Sliding->IsActive(); }, 1));
    hero.TimeFail();
    driver.Step();
    EXPECT_FALSE(hero.Coll_Sliding->IsActive());
}

TEST_F(Skills, TheHeavyGunsSecondComboStepFiresTheWideFan) {
    ground.Wield(eWeaponType_HeavyGun);
    // The hero's shot index changes with a volley and its bullets carry the same index, which is
    // how a fan is told from older bullets still in flight.
    const Pool& bullets = *ObjectPool::Instance()->Bullet_HeavyGun;
    std::vector<std::pair<int, int>> volleys;  // the combo step's "state" and the bullets of its fan
    unsigned seen = hero.nIndex_HeavyGun;
    Hold(0);
    // Ends at six volleys, or after 600 frames if fewer come, in which case the comparison below
    // fails and does not hang.
    for (int frame = 0; frame < 600 && volleys.size() < 6; ++frame) {
        driver.Step();
        if (hero.nIndex_HeavyGun == seen) continue;
        seen = hero.nIndex_HeavyGun;
        const auto fan = std::ranges::count_if(bullets.InUse(), [&](const Ref<Entity>& bullet) {
            return bullet->Get<HeavyGunDisable>()->nIndexBullet == seen;
        });
        volleys.emplace_back(hero.AnimatorControl->GetInteger("state"), static_cast<int>(fan));
    }
    Hold(0, false);
    // Two full rounds of the combo, so that the step from 12 back to 10 is covered as well.
    const std::vector<std::pair<int, int>> combo{{10, 3}, {11, 5}, {12, 3}, {10, 3}, {11, 5}, {12, 3}};
    EXPECT_EQ(volleys, combo);
}

TEST_F(Skills, EveryFinishingShotShowsItsBlast) {
    ground.Wield(eWeaponType_Pistol);
    // The same collider serves both uses. A blast that was left switched off after the first would
    // be missed by a single shot.
    for (int use = 1; use <= 2; ++use) {
        ground.Reset();
        Press(4);
        ASSERT_TRUE(driver.WaitUntil([&] { return hero.Coll_FinishShot->IsActive(); }, 3));
        EXPECT_TRUE(hero.Coll_FinishShot->Find("Blast")->IsActive()) << "use " << use;
        ASSERT_TRUE(WaitFor(hero.state_Idle));
    }
}

TEST_F(Skills, ANewTurretRetiresTheOldestAndStopsShortOfAWall) {
    ground.Wield(eWeaponType_Pistol);
    MyInfo::Instance().GetSkill(skillType_Sentry)->subSkill[0].nCurStat = 1;
    Entity& wall = Entity::Create("Wall").SetPosition(hero.GetAroundPoint(11)).SetRotation(hero.GetEntity().Rotation());
    wall.SetLayer("Wall").Add<BoxCollider>(Vec3(4, 4, 1));
    driver.Step();
    // With one point in the skill two turrets may stand, so the third call must retire one. The
    // newest is last in the list, and that is the one measured against the wall.
    for (int i = 0; i < 3; ++i) hero.Turret();
    EXPECT_EQ(ObjectPool::Instance()->Turret->InUse().size(), 2u);
    EXPECT_NEAR(Distance(hero.TurretList.back()->Position(), hero.Position()), 1, 0.05f);
}

TEST_F(Skills, AFrostBallIsSmallAgainForTheFirstStep) {
    Pool& balls = *hero.heroObjectPool->FrostBall;
    // Three large balls are made and handed back, so that the small one is taken from balls
    // already used. One that kept its old size would fail here.
    for (int i = 0; i < 3; ++i) hero.FrostBall(2);
    balls.DisableAll();
    hero.FrostBall(1);
    EXPECT_EQ(balls.InUse().at(0)->LocalScale(), kOne);
}

TEST_F(Skills, SetsMultiplyGrenadesTurretsAndHydras) {
    const auto cast = [&](int button) {
        ground.Reset();
        Press(button);
        driver.Wait(1.5f);
    };
    // One point leaves room for two turrets, as the wall test shows; two points are set here so
    // that the limit does not hide the three that the set puts down.
    MyInfo::Instance().GetSkill(skillType_Sentry)->subSkill[0].nCurStat = 2;
    MyInfo::Instance().GetSkill(skillType_Hydra)->subSkill[0].nCurStat = 2;
    ground.WearSet(eItemSetType_SET02);
    cast(2);
    EXPECT_EQ(ObjectPool::Instance()->Grenade->InUse().size(), 3u);
    cast(5);
    EXPECT_EQ(hero.TurretList.size(), 3u);

    ground.WearSet(eItemSetType_SET03);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_AddHydra));
    cast(4);
    EXPECT_EQ(hero.heroObjectPool->Hydra->InUse().size(), 4u);
}

TEST_F(Skills, TheAttackButtonCallsMeteorsOnlyWithAMeteorWeapon) {
    const auto [without, with] = MostWithoutAndWith(eWeaponType_DoubleHand, eItemUniquePropertyType_ComboMeteo, 3,
                                                    [&] { return hero.heroObjectPool->Meteo->InUse().size(); });
    // None without the property shows that the meteors counted with it come from the weapon and
    // not from the attack itself.
    EXPECT_EQ(without, 0u);
    EXPECT_GT(with, 0u);
}

TEST_F(Skills, AMeteorWeaponCallsOneDownOnAboutTwoStepsInThree) {
    ground.Wear(ground.RowWith(eItemUniquePropertyType_ComboMeteo));
    // No frame is stepped between the calls, so no meteor has time to land and those in use are
    // all that were called.
    for (int step = 0; step < 200; ++step) hero.UniqueMeteoOption();
    // 130 of 200 is a chance of 0.65, whose spread is about 7, so the margin of 20 is roughly
    // three times that and chance alone rarely breaks it.
    EXPECT_NEAR(static_cast<double>(hero.heroObjectPool->Meteo->InUse().size()), 130, 20);
}

// Every bonus of a whole set at once, on every button: each must play out and leave nothing behind.
class Sets : public TrainingTest, public testing::WithParamInterface<int> {};

TEST_P(Sets, EverySkillPlaysWithTheWholeSet) {
    ground.WearSet(static_cast<eItemSetType>(GetParam()));
    for (int button = 0; button <= Hero::kSkillSlots; ++button) {
        SCOPED_TRACE(button);
        ground.Reset();
        ground.AddDummy(3);
        ground.AddDummy(6, 1);
        Press(button);
        // Checked straight after the press: a skill that was refused would leave the hero idle and
        // pass the checks after the wait without having played.
        EXPECT_FALSE(In(hero.state_Idle));
        driver.Wait(7);
        EXPECT_TRUE(In(hero.state_Idle));
        EXPECT_TRUE(hero.GetEntity().IsOnLayer("Player"));
        EXPECT_EQ(stat.fDefenceBuff, 0);
        EXPECT_EQ(hero.fAddAttackSpeed, 0);
    }
}

// The end of the range is left out, so the sets are 1 to 6.
INSTANTIATE_TEST_SUITE_P(All, Sets, testing::Range(1, 7));

// A room's sleepers wake when the hero comes into its waypoint's reach, which only the layer he walks on can enter.
// Every skill of every class, cut into at several moments by what a player can do or suffer meanwhile, must leave him
// there.
class Interrupted : public TrainingTest, public testing::WithParamInterface<int> {
protected:
    // The test's parameter is an index into this list. The same number goes to ReserveChangeWeapon
    // and picks the class key and the test's name, so all of them must keep this order.
    static constexpr eWeaponType kClasses[] = {eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand};

    Interrupted() {
        // Puts a weapon of each class in hand once, before any change by class number. The dual
        // weapons come last, so the hero starts as the first class.
        for (const eWeaponType weapon : {eWeaponType_Pistol, eWeaponType_Wand, eWeaponType_DoubleHand})
            ground.Wield(weapon);
    }

    int Class() const { return GetParam(); }
    // Wraps round the three classes: from 2, one step gives 0 and two steps give 1. Steps of 1 and
    // 2 therefore never give the class itself.
    int OtherClass(int steps = 1) const { return (Class() + steps) % 3; }
    void ChangeClass(int steps = 1) const { Gamemanager::Instance()->ReserveChangeWeapon(OtherClass(steps)); }
    void DieAndRevive() {
        Record().nMoney = 1'000'000;  // for the gold revival
        Kill();
        driver.Wait(0.5f);
        driver.TapWhenReady("Die/RStone", 3);
    }
    void PressEveryButton(int rounds = 1) {
        for (int press = 0; press < rounds * Hero::kSkillSlots; ++press) {
            // Button 0 is the plain attack, so the remainder is raised by one to go round the
            // skill buttons alone.
            Press(1 + press % Hero::kSkillSlots);
            driver.Step();
        }
    }
    void Settle() {
        const auto settled = [&] {
            // Idle alone is not enough: a frozen hero is idle as well, and so may be one whose
            // class change is still waiting. Running out of time is not reported here; the test
            // asserts the idle state itself.
            return In(hero.state_Idle) && hero.ReserveWeaponChange == eWeaponType_NONE && !hero.bDie && !hero.bFrost;
        };
        driver.WaitUntil(settled, 10);
    }
    // A waypoint set down on the hero with one sleeper: the sleeper must wake at once.
    bool WakesARoom() {
        Entity& waypoint = Instantiate(LoadTemplate(Waypoint::kTemplatePath), hero.Position());
        // Switched off before it is handed to the waypoint, so that finding it active afterwards
        // can only mean that it was woken.
        Entity& sleeper = ground.AddDummy(2).GetEntity().SetActive(false);
        waypoint.Get<Waypoint>()->AddEnemy(sleeper);
        driver.Wait(0.1f);
        const bool woke = sleeper.IsActiveSelf();
        // Removed once the answer is read, so that it cannot stay behind and act on the following
        // rounds.
        waypoint.DestroyNow();
        return woke;
    }
};

TEST_P(Interrupted, NoSkillCutShortLeavesTheHeroWhereRoomsCannotFeelHim) {
    // The lambdas run later, in the middle of a skill. Within one, the comma operator runs the
    // steps from left to right, so a freeze or a death comes while the class change is still
    // reserved.
    const std::pair<const char*, std::function<void()>> kInterruptions[] = {
        {"a class change", [&] { ChangeClass(); }},
        {"a class change and a freeze", [&] { ChangeClass(), Strike(1, DeBuffType_Frost); }},
        {"a class change and a death", [&] { ChangeClass(), DieAndRevive(); }},
        {"a class change and every button",
         [&] {
             // Presses the key of the class that the reserved change leads to, then goes through
             // the skill buttons four times, so that presses fall before, during and after the
             // change.
             driver.PressKey(std::array{Key::Melee, Key::Gun, Key::Magic}[OtherClass()]);
             PressEveryButton(4);
         }},
        {"two class changes", [&] { ChangeClass(), driver.Wait(0.1f), ChangeClass(2), Press(1); }},
        {"a freeze", [&] { Strike(1, DeBuffType_Frost); }},
        {"a death, and skills while the revived hero blinks",
         [&] {
             DieAndRevive();
             driver.Wait(0.4f);
             PressEveryButton();
         }},
        {"a time-out, exploring on",
         [&] { hero.TimeFail(), driver.Wait(0.5f), Gamemanager::Instance()->ContinueExplore(); }},
        {"the menu", [&] { driver.PressKey(Key::Menu), driver.Wait(0.5f), driver.PressKey(Key::Back); }},
        {"a level-up", [&] { Gamemanager::Instance()->AddXP(static_cast<float>(Record().nLevel * 10)); }},
        {"a potion", [&] { driver.PressKey(Key::Potion); }},
    };
    for (int button = 1; button <= Hero::kSkillSlots; ++button) {
        for (const auto& [what, interrupt] : kInterruptions) {
            // At 0 ms the interruption comes with no wait after the press; the later moments fall
            // further into the skill or after a short one.
            for (const int after : {0, 100, 300, 600}) {
                SCOPED_TRACE(testing::Message() << "button " << button << ", " << what << " after " << after << " ms");
                ground.Reset();
                // The round before may have left the hero in another class. The change is only
                // reserved here, so Settle must see it through before the button is pressed.
                if (hero.WeaponType != kClasses[Class()]) Gamemanager::Instance()->ReserveChangeWeapon(Class());
                Settle();
                stat.fCurMP = stat.fMaxMP;
                Press(button);
                driver.Wait(static_cast<float>(after) / 1000);
                interrupt();
                Settle();
                // A hero who is not idle ends the test, as the rounds after it would start from a
                // broken state. The two checks below let it go on, so that one run lists all the
                // combinations that fail them.
                ASSERT_TRUE(In(hero.state_Idle));
                EXPECT_TRUE(hero.GetEntity().IsOnLayer("Player"));
                EXPECT_TRUE(WakesARoom());
            }
        }
    }
}

std::string ClassName(const testing::TestParamInfo<int>& info) {
    return std::array{"Paladin", "Gunner", "Magician"}.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryClass, Interrupted, testing::Range(0, 3), ClassName);

}  // namespace
}  // namespace ember
