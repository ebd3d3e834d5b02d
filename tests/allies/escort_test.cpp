/*
 * Tests the hero's helpers in a running game: the skeletons he raises, his drone and the porter.
 * The Escorts fixture adds a check that one escort can hurt an enemy by itself, a level change,
 * and a count of the skeletons now raised. Each test moves game time on through `driver` and then
 * reads the shared hero, manager, record or object pools, so the order of waits and actions is
 * part of what is tested.
 */
#include "allies/drone_base.h"
#include "allies/porter_base.h"
#include "allies/summon_base.h"
#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "dev/enemy_yard.h"
#include "enemies/enemy_base.h"
#include "hero/hero_weapon_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "support/level_test.h"

namespace ember {
namespace {

class Escorts : public LevelTest {
protected:
    // With the others halted, whether it hurts an enemy that comes for the hero.
    bool FightsAlone(Escort& escort) {
        for (const auto& other : TheHero().summons_Omni)
            if (other->GetEntity().IsActive()) other->Stop();
        // The loop above halts this escort too if it was active, so it is summoned again to set it
        // going.
        escort.Summon();
        const Ref<EnemyBase> enemy = PlaceEnemy("Enemy_Skeleton01", 4);
        driver.Step();  // until it starts, it has no health to lose
        EXPECT_EQ(enemy->HPRatio(), 1);
        const bool hurt = driver.WaitUntil([&] { return enemy->HPRatio() < 1; }, 6);
        // The enemy goes at once, so that the next escort to be checked does not find it still
        // standing there.
        enemy->GetEntity().DestroyNow();
        driver.Wait(1);
        return hurt;
    }

    void ChangeLevel() {
        Manager().BuildChallenge(3);
        EnterLevel(driver);
    }

    static long Risen() {
        // The list keeps its skeletons while they are not raised, so an active entity is what
        // tells that one is up.
        return std::ranges::count_if(TheHero().summons_Omni,
                                     [](const auto& summon) { return summon->GetEntity().IsActive(); });
    }
};

TEST_F(Escorts, TheFourthSetRaisesSkeletonsForTheBerserk) {
    TrainingGround ground(driver);
    ground.WearSet(eItemSetType_SET04);
    ground.Wield(eWeaponType_DoubleHand);
    ChangeLevel();
    // Wearing the set and changing level must raise none; that is left to the key press below.
    EXPECT_EQ(Risen(), 0);
    driver.PressKey(TrainingGround::KeyOf(5));
    ASSERT_TRUE(driver.WaitUntil([&] { return Risen() == 4; }, 3));
    // Nothing dismisses them here, so they have to go by themselves within 40 seconds.
    EXPECT_TRUE(driver.WaitUntil([&] { return Risen() == 0; }, 40));

    // Raised directly this time, all four must come along through the level change, stand within
    // 10 m of the hero and still be able to fight.
    TheHero().Summons_Omni();
    ChangeLevel();
    ASSERT_EQ(Risen(), 4);
    for (const auto& summon : TheHero().summons_Omni) EXPECT_LT(Distance(summon->Position(), TheHero().Position()), 10);
    for (const auto& summon : TheHero().summons_Omni) EXPECT_TRUE(FightsAlone(*summon)) << summon->GetEntity().Name();
}

// The berserk may end as a level is chosen, and the half second of the fade that follows leaves the skeletons
// still on their way out when the level is built.
TEST_F(Escorts, SkeletonsDismissedAsALevelIsBuiltStayGone) {
    Begin(3);
    const struct {
        const char* name;
        void (*choose)();
        // The seconds between dismissal and choice: the first case chooses at once, the second a
        // tenth of a second into the skeletons' way out.
        float beforeChoice;
    } cases[] = {{"a challenge", [] { Manager().BuildChallenge(3); }, 0},
                 {"a floor of the selector", [] { Manager().BuildCurrentLevel(); }, 0.1f}};
    for (const auto& [name, choose, beforeChoice] : cases) {
        TheHero().Summons_Omni();
        driver.Wait(0.5f);
        TheHero().UnSummons_Omni();
        driver.Wait(beforeChoice);
        choose();
        EnterLevel(driver);
        EXPECT_EQ(Risen(), 0) << name;
        // The second look, two seconds on, catches a skeleton that is gone as the level starts but
        // comes back afterwards.
        driver.Wait(2);
        EXPECT_EQ(Risen(), 0) << name;
    }

    // Or it ends while the level is built: after the hero's reset has halted them, before the party gathers there.
    TheHero().Summons_Omni();
    driver.Wait(0.5f);
    Manager().BuildCurrentLevel();
    // Waiting for bStartGame to fall puts the dismissal inside the build rather than before it.
    ASSERT_TRUE(driver.WaitUntil([] { return !Manager().bStartGame; }, 2));
    TheHero().UnSummons_Omni();
    EnterLevel(driver);
    driver.Wait(2);
    EXPECT_EQ(Risen(), 0) << "a floor being built";
}

TEST_F(Escorts, TheFifthSetKeepsADroneFromLevelToLevel) {
    TrainingGround ground(driver);
    const DroneBase& drone = *TheHero().drone;
    ground.WearSet(eItemSetType_SET05);
    driver.PressKey(Key::Menu);
    driver.PressKey(Key::Back);
    ASSERT_TRUE(drone.GetEntity().IsActive());
    // An active drone could still have its animation at a standstill, so the test also checks that
    // the animator's time moves on.
    const Animator& fans = *drone.model->Get<Animator>();
    const float turned = fans.State().normalizedTime;
    driver.Wait(0.25f);
    EXPECT_GT(fans.State().normalizedTime, turned);

    // The second round changes level from one that the drone was itself carried into, not from the
    // one where it first appeared.
    for (int level = 0; level < 2; ++level) {
        ChangeLevel();
        // An enemy must take a step before its health is read, and only a ratio that starts at 1
        // shows that the later loss came from the drone.
        const Ref<EnemyBase> enemy = PlaceEnemy("Enemy_Skeleton01", 4);
        driver.Step();
        EXPECT_EQ(enemy->HPRatio(), 1);
        EXPECT_TRUE(driver.WaitUntil([&] { return enemy->HPRatio() < 1; }, 6));
    }
}

// The menu is where the set is put on and taken off, and its closing is when the drone answers for it.
TEST_F(Escorts, TheDroneComesWithTheFifthPieceOfItsSetAndGoesWithIt) {
    TrainingGround ground(driver);
    const DroneBase& drone = *TheHero().drone;
    const auto afterTheMenu = [&] {
        driver.PressKey(Key::Menu);
        driver.PressKey(Key::Back);
        return drone.GetEntity().IsActive();
    };
    // Items 12501 to 12504 go on first, one short of the five that bring the drone.
    for (int piece = 1; piece <= 4; ++piece) ground.Wear(12500 + piece);
    EXPECT_FALSE(afterTheMenu()) << "four pieces";
    ground.Wear(12505);
    EXPECT_TRUE(afterTheMenu()) << "five pieces";
    Inventory& inventory = *Inventory::Instance();
    // UnEquipSelectedItem takes no argument and works on the selection, so the belt has to be
    // selected first.
    inventory.m_SelectedEquipItem = inventory.GetEquipItem(eEquipType_Belt);
    inventory.UnEquipSelectedItem();
    EXPECT_FALSE(afterTheMenu()) << "one piece given up";
}

// Half a second of aim, one bullet between two flashes, half a second of recoil, then the next decision.
TEST_F(Escorts, TheDroneFiresOneBulletBetweenTwoFlashesEverySecond) {
    EnemyYard yard(driver);
    EnemyBase& enemy = yard.Spawn("Enemy_Skeleton01", 5);
    // A billion points of health keep the enemy standing for the whole count, since its death
    // would leave the drone without a target.
    enemy.currentHP = enemy.stat.nMaxHP = 1'000'000'000;
    TheHero().drone->Summon();
    const ObjectPool& pools = *ObjectPool::Instance();
    std::vector<float> shots;
    size_t bullets = 0, flashes = 0, flashed = 0;
    int hits = 0;
    Decimal hp = enemy.currentHP;
    // By the expected rhythm the shots fall at about 0.5, 1.55, 2.6 and 3.65 seconds, so 4.6
    // seconds leave room for the four that are asked for below.
    for (float seconds = 0; seconds < 4.6f; seconds += Time::Delta()) {
        driver.Step();
        // A pool tells how many objects are in use now, not how many were ever taken. A shot or a
        // flash is therefore counted as a rise since the step before, and a fall merely lowers the
        // mark for the next comparison.
        const size_t flying = pools.Bullet05->InUse().size(), flashing = pools.Effect_Muzzle02->InUse().size();
        if (flying > bullets) shots.push_back(seconds);
        if (flashing > flashed) flashes += flashing - flashed;
        bullets = flying;
        flashed = flashing;
        if (enemy.currentHP < hp) ++hits, hp = enemy.currentHP;
    }
    ASSERT_GE(shots.size(), 4u);
    for (size_t shot = 1; shot < shots.size(); ++shot) EXPECT_NEAR(shots[shot] - shots[shot - 1], 1.05f, 0.02f);
    EXPECT_EQ(flashes, 2 * shots.size());
    EXPECT_GE(hits, static_cast<int>(shots.size()) - 1) << "the last may still fly";
}

// An enemy felled by another hand while the drone aims at it takes no bullet: the shot goes to another in reach, and
// with none the drone holds it.
TEST_F(Escorts, TheDroneShootsNoCorpseWhenItsTargetFallsDuringTheAim) {
    EnemyYard yard(driver);
    const ObjectPool& pools = *ObjectPool::Instance();
    DroneBase& drone = *TheHero().drone;
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another in reach" : "alone");
        yard.Clear();
        std::vector<EnemyBase*> enemies{&yard.Spawn("Enemy_Skeleton01", 5)};
        if (another) enemies.push_back(&yard.Spawn("Enemy_Skeleton01", 6, 2));
        for (EnemyBase* enemy : enemies) enemy->currentHP = enemy->stat.nMaxHP = 1'000'000'000;
        drone.Summon();
        ASSERT_TRUE(driver.WaitUntil([&] { return drone.state == Escort::eSummonState::State_Attack; }, 3));
        // With two enemies in reach the test does not assume which one is chosen, but looks the
        // drone's target up among them.
        const auto aimedAt =
            std::ranges::find(enemies, drone.Target.Get(), [](EnemyBase* e) { return &e->GetEntity(); });
        ASSERT_NE(aimedAt, enemies.end());
        yard.StrikeDownTo(**aimedAt, 0);
        ASSERT_TRUE((*aimedAt)->IsDead());
        // The position is taken before the erase, which invalidates `aimedAt`. After it,
        // enemies[0] is the survivor, if there is one.
        const Vec3 corpse = (*aimedAt)->Position();
        enemies.erase(aimedAt);

        std::optional<Vec3> flight;
        // These 0.7 seconds outlast the half second of aim, so a bullet meant for the fallen enemy
        // would have left by the end of them.
        for (float seconds = 0; seconds < 0.7f && !flight; seconds += Time::Delta()) {
            driver.Step();
            if (const auto flying = pools.Bullet05->InUse(); !flying.empty())
                flight = flying.front()->Get<Body>()->Velocity();
        }
        if (!another) {
            EXPECT_FALSE(flight) << "a bullet at the fallen";
            continue;
        }
        ASSERT_TRUE(flight) << "no shot";
        const Vec3 from = drone.model->Position();
        // Between unit vectors the larger dot product means the smaller angle, so the bullet has
        // to head more nearly for the survivor than for the corpse.
        EXPECT_GT(glm::dot(Normalized(*flight), Normalized(enemies[0]->Position() - from)),
                  glm::dot(Normalized(*flight), Normalized(corpse - from)));
        const Decimal hp = enemies[0]->currentHP;
        EXPECT_TRUE(driver.WaitUntil([&] { return enemies[0]->currentHP < hp; }, 2)) << "the other enemy";
    }
}

TEST_F(Escorts, TheDroneAndTheSkeletonMageEachShootWithTheirOwnFigures) {
    EnemyYard yard(driver);
    EnemyBase& enemy = yard.Spawn("Enemy_Skeleton01", 5);
    enemy.currentHP = enemy.stat.nMaxHP = 1'000'000'000;
    const auto shots = [] { return ObjectPool::Instance()->GetEntity().GetAllInChildren<ProjectileMissileDisable>(); };
    // The hit record's figures of the one shot in the air.
    const auto figures = [&]() -> std::optional<std::pair<float, bool>> {
        const auto flying = shots();
        // With two shots in the air it would be unclear whose figures are read, so anything but a
        // single shot gives no answer.
        if (flying.size() != 1) return std::nullopt;
        const HeroWeaponInfo& record = *flying[0]->ExpolsionEffect->Get<HeroWeaponInfo>();
        return std::pair(record.fWeaponDmgRatio, record.bSkillDamage);
    };
    Ref<Summon_Skeletons_Mage> mage;
    for (const auto& summon : TheHero().summons_Omni)
        if (const auto kind = summon.As<Summon_Skeletons_Mage>()) mage = kind;
    ASSERT_TRUE(mage);
    const auto mageShot = [&] {
        const Vec3 toEnemy = Flat(enemy.Position() - TheHero().Position());
        // The mage is put on the hero's spot and turned to the enemy before each shot, so that all
        // its shots start alike, wherever it stood before.
        mage->GetEntity().SetPosition(TheHero().Position()).SetRotation(LookRotation(toEnemy));
        const Decimal before = enemy.currentHP;
        // The air has to be empty before the mage shoots, or figures() would find a second shot
        // and return nothing.
        EXPECT_TRUE(driver.WaitUntil([&] { return shots().empty(); }, 3));
        mage->Shot();
        const auto shot = figures();
        EXPECT_TRUE(driver.WaitUntil([&] { return enemy.currentHP < before; }, 1));
        return shot;
    };
    // Taken before the drone is summoned, as the measure for the shots at the end. Both shooters'
    // projectiles live under the same ObjectPool, so figures left behind by the drone would show
    // up there.
    const auto own = mageShot();
    ASSERT_TRUE(own);

    ASSERT_TRUE(driver.WaitUntil([&] { return shots().empty(); }, 3));
    TheHero().drone->Summon();
    ASSERT_TRUE(driver.WaitUntil([&] { return figures().has_value(); }, 4));
    EXPECT_EQ(figures(), std::pair(1.0f, true)) << "the drone's bullet";
    // Three seconds let the drone fire several times before the mage is tried again.
    driver.Wait(3);
    TheHero().drone->UnSummon();
    driver.Wait(1);
    for (int shot = 0; shot < 3; ++shot) EXPECT_EQ(mageShot(), own) << "shot " << shot;
}

TEST_F(Escorts, ThePorterStaysUntilTheHeroIsAboutTenMetresAwayAndThenComesAlongside) {
    EnemyYard yard(driver);
    PorterBase& porter = *Manager().porter;
    porter.Warp(TheHero().GetAroundPoint(0));  // beside him: one on his spot steps aside
    driver.Wait(0.5f);
    const Vec3 rest = porter.Position();

    // 7.5 m is short of the distance at which the porter sets out, and the 15 m further down are
    // beyond it. Both are measured from where it rests, not from where the hero stood.
    yard.MoveHero(rest + kRight * 7.5f);
    driver.Wait(2);
    EXPECT_EQ(porter.state, PorterBase::ePorterState::State_Idle);
    EXPECT_LT(Distance(porter.Position(), rest), 0.5f);

    yard.MoveHero(rest + kRight * 15.0f);
    EXPECT_TRUE(driver.WaitUntil([&] { return porter.state == PorterBase::ePorterState::State_Follow; }, 1));
    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            // Both must hold at once: a porter that idles far away, or one that is near but still
            // running, has not come alongside.
            return porter.state == PorterBase::ePorterState::State_Idle &&
                   Distance(porter.Position(), TheHero().Position()) < 3.5f;
        },
        10));
}

TEST_F(Escorts, OnlyTheUpgradedPorterSellsWhatIsHiddenAndFetchesCoins) {
    Begin(3);
    // With normal items switched off, the normal item dropped next is a hidden one, and the plain
    // porter must leave it lying for the whole eight seconds.
    Record().bEnable_NormalItem = false;
    const auto drop = [](int id) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 3, eRarity_Normal, false);
        ItemManager::Drop(item, TheHero().Position() + kRight * 5.0f, 0);
    };
    const int purse = Record().nMoney;
    drop(1200);
    driver.Wait(8);
    EXPECT_EQ(Manager().DropItems.size(), 1u);

    Record().nPorterType = 1;
    Manager().CreatePorter(1, true);
    // The item fell before the upgrade, hence a refresh of what already lies on the ground.
    Manager().RefreshDropedItems();
    EXPECT_TRUE(driver.WaitUntil([] { return Manager().DropItems.empty(); }, 10));
    EXPECT_TRUE(driver.WaitUntil([&] { return Record().nMoney > purse; }, 10));

    // Read again because the sale has just raised the purse; against the older figure the gold
    // below would seem to have been fetched already.
    const int before = Record().nMoney;
    ItemManager::Drop(std::make_shared<Item_Gold>(7), TheHero().Position() + kRight * 5.0f, 0);
    ASSERT_TRUE(driver.WaitUntil([] { return !Manager().DropFotunes.empty(); }, 3));
    EXPECT_TRUE(driver.WaitUntil([&] { return Manager().DropFotunes.empty() && Record().nMoney > before; }, 15));
}

TEST_F(Escorts, ThePortersBagKeepsItemsAcrossARestart) {
    Begin(3);
    const ItemPtr item =
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(1200), 3, eRarity_Normal, true);
    Inventory::Instance()->AddItem(item, true);
    const auto openBag = [&] {
        driver.PressKey(Key::Menu);
        driver.Tap("Menu/Inven");
        driver.Tap("OpenPorter");
    };
    openBag();
    Inventory::Instance()->MovePorter(item);
    driver.PressKey(Key::Back);

    // After the restart the test looks at the record as it was loaded, so it counts entries
    // instead of comparing with the old `item`.
    driver.Restart();
    EnterLevel(driver);
    ASSERT_EQ(Record().MyPorterBagList.size(), 1u);
    // Counted after the restart and before the move, so that the one item coming back from the bag
    // accounts for the whole difference.
    const size_t carried = Record().MyItemList.size();
    openBag();
    driver.Tap("PorterBag/Side/Panel/List/Content/Slot");
    driver.TapWhenReady("MoveInven", 2);
    EXPECT_TRUE(Record().MyPorterBagList.empty());
    EXPECT_EQ(Record().MyItemList.size(), carried + 1);
}

}  // namespace
}  // namespace ember
