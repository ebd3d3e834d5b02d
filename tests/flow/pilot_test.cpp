#include "dev/pilot/pilot.h"

#include <algorithm>
#include <array>

#include "dev/pilot/fighter.h"
#include "dev/pilot/hands.h"
#include "dev/pilot/provisions.h"
#include "dev/pilot/steward.h"
#include "enemies/surroundings.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/treasure_box.h"
#include "platform/scene/time.h"
#include "support/level_test.h"
#include "ui/windows/message_box.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

class Journey : public LevelTest, public testing::WithParamInterface<eWeaponType> {};

INSTANTIATE_TEST_SUITE_P(EveryClass, Journey,
                         testing::Values(eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand));

TEST_P(Journey, ANewCharacterPlaysThroughTheFirstArena) {
    Pilot pilot(driver, GetParam());
    EnterLevel(driver);
    int retries = 3;
    int lowestFromLevelThree = 100;
    int shortestOfLevelsTwoToFour = 300;
    for (int level = 1; level <= 7; ++level) {
        Attempt attempt = pilot.PlayLevel();
        for (; !attempt.cleared && retries > 0; --retries) {
            lowestFromLevelThree = std::min(lowestFromLevelThree, level >= 3 ? attempt.lowestHpPercent : 100);
            pilot.GoTo(level);
            attempt = pilot.PlayLevel();
        }
        if (level >= 3) lowestFromLevelThree = std::min(lowestFromLevelThree, attempt.lowestHpPercent);
        if (level >= 2 && level <= 4) shortestOfLevelsTwoToFour = std::min(shortestOfLevelsTwoToFour, attempt.seconds);
        ASSERT_TRUE(attempt.cleared) << "level " << level;
        // The blows add up to at least the deepest fall of the bar, which a revival does not hide.
        EXPECT_GE(attempt.hurtPercent + 2, static_cast<float>(100 - attempt.lowestHpPercent)) << "level " << level;
        EXPECT_EQ(attempt.arena, level == 5);
        pilot.GoOn();
    }
    // The shop's gear boxes, which the gift gold buys from the start, dress the hero ten floors or more above the
    // deepest one; the fights from level 3 on must still take more than a quarter of the bar at least once by level 7
    // (in that gear the hero once kept nine tenths of it through level 6). The first arena is set for a new player in
    // his drops, and there this hero loses only a tenth or so.
    EXPECT_LT(lowestFromLevelThree, 75);
    // In that gear the packs of the first floors fall at once, so the walk sets how long a floor lasts: the dungeons of
    // levels 2 to 4 are laid out long enough that each still takes about a minute (they once took 32 s). The first
    // floor is left short for a new player in his first gear, who must find his way and call the keeper in time.
    EXPECT_GE(shortestOfLevelsTwoToFour, 55);
    EXPECT_EQ(Record().nMaxFloor, 16);
    EXPECT_EQ(Record().WeaponType, GetParam());
    EXPECT_GE(Record().nLevel, 5);
    EXPECT_TRUE(std::ranges::any_of(Record().MyEquipedList, [](const ItemPtr& item) { return item->nItemID >= 10; }));
}

using Housekeeping = LevelTest;

// The bag's tutorial comes a second after the first pick-up, and may come up over the open bag.
TEST_F(Housekeeping, TheBagsTutorialDoesNotStopTheWearingOfAnUpgrade) {
    Begin(3);
    const ItemDBClass* blades = ItemManager::Instance().ItemDB.GetItemByID(1100);
    Hands hands(driver);
    int level = 30;
    for (const float lead : {0.0f, 0.5f, 0.8f, 0.9f, 0.95f}) {
        const ItemPtr upgrade = ItemManager::GenerateItem(blades, level += 10, eRarity_Epic, false);
        ASSERT_TRUE(Inventory::Instance()->AddItem(upgrade, true));
        Tutorials::Instance()->Start_Tuto_Menu();
        driver.Wait(lead);
        EXPECT_NO_THROW(Steward(hands, eWeaponType_DoubleHand, Habits::Sensible).VisitMenu()) << lead;
        EXPECT_TRUE(upgrade->bEquip) << lead;
        driver.Wait(1.2f);
        if (Tutorials::Instance()->mask->IsActiveSelf()) driver.PressKey(Key::Confirm);
        driver.Wait(0.2f);
    }
}

// A careful new player also puts on a plainly better piece that he picks up; the stubborn keep their first gear, and
// the beginner and the idle leave it in the bag.
TEST_F(Housekeeping, TheCarefulWearABetterDropAndThePoorerHabitsLeaveIt) {
    Begin(3);
    const ItemDBClass* blades = ItemManager::Instance().ItemDB.GetItemByID(1100);
    Hands hands(driver);
    for (const Habits habits : {Habits::Stubborn, Habits::Beginner, Habits::Idle, Habits::Careful}) {
        const ItemPtr upgrade = ItemManager::GenerateItem(blades, 40, eRarity_Epic, false);
        ASSERT_TRUE(Inventory::Instance()->AddItem(upgrade, true));
        Steward(hands, eWeaponType_DoubleHand, habits).VisitMenu();
        EXPECT_EQ(upgrade->bEquip, habits == Habits::Careful) << static_cast<int>(habits);
    }
}

// A careful new player who has drunk his bag nearly dry buys a pack of potions, and nothing else; a beginner, who never
// drinks, leaves the shop alone.
TEST_F(Housekeeping, TheCarefulBuyPotionsWhenShortAndTheBeginnerDoesNot) {
    Begin(3);
    while (CarriedPotions() > 4) ASSERT_TRUE(Inventory::Instance()->UseHealingPosion());
    const int gold = Record().nMoney;
    Hands hands(driver);
    Steward(hands, eWeaponType_DoubleHand, Habits::Beginner).VisitMenu();
    EXPECT_EQ(CarriedPotions(), 4);
    EXPECT_EQ(Record().nMoney, gold);
    Steward(hands, eWeaponType_DoubleHand, Habits::Careful).VisitMenu();
    EXPECT_EQ(CarriedPotions(), 14);
    EXPECT_EQ(Record().nMoney, gold - 100) << "ten potions, for 100 gold below level 10, and nothing else";
}

// The shop's gifts cost only a video's time: a sensible player takes each whenever its lock has run out, and spends the
// gold on the boxes of the gear that he then wears. The other habits leave them alone.
TEST_F(Housekeeping, TheFreeOffersAreTakenAsTheirLocksRunOutAndTheirGoldIsWorn) {
    Begin(3);
    Hands hands(driver);
    const _CharacterInfo& record = Record();
    const int gold = record.nMoney, rubies = record.nRuby;
    for (const Habits habits : {Habits::Stubborn, Habits::Careful, Habits::Beginner, Habits::Idle})
        Steward(hands, eWeaponType_DoubleHand, habits).VisitMenu();
    EXPECT_EQ(record.nMoney, gold);
    EXPECT_EQ(record.goldBoxTime + record.randomBoxTime + record.rubyBoxTime, 0);

    Steward(hands, eWeaponType_DoubleHand, Habits::Sensible).VisitMenu();
    const int64_t now = Time::LocalTicks();
    EXPECT_GT(record.goldBoxTime, now);
    EXPECT_GT(record.randomBoxTime, now);
    EXPECT_GT(record.rubyBoxTime, now);
    EXPECT_EQ(record.nRuby, rubies + 20);
    const Ref<Entity> gift = Manager().FreeGoldAd_ButtonObject;
    EXPECT_TRUE(gift && !gift->IsActiveSelf()) << "the gift beside the shelves goes once taken";
    const ItemPtr blades = Inventory::Instance()->GetEquipItem(eEquipType_LHand, eWeaponType_DoubleHand);
    ASSERT_TRUE(blades);
    EXPECT_GE(blades->nItemLevel, record.nMaxFloor + 10) << "the weapon's box gives ten levels above the deepest floor";

    // Only the gold box's lock has run out, and nothing else is taken again.
    const int64_t mysteryLock = record.randomBoxTime;
    Record().goldBoxTime = now - 1;
    Steward(hands, eWeaponType_DoubleHand, Habits::Sensible).VisitMenu();
    EXPECT_GT(record.goldBoxTime, now);
    EXPECT_EQ(record.randomBoxTime, mysteryLock);
    EXPECT_EQ(record.nRuby, rubies + 20);
}

// The loading screen offers a boost for a video beside its continue button, which would take the finger first.
TEST_F(Housekeeping, ASensiblePilotWatchesTheLoadingScreensBoostVideo) {
    for (const Habits habits : {Habits::Sensible, Habits::Beginner}) {
        SavePreparedRecord(12);
        Pilot pilot(driver, eWeaponType_DoubleHand, habits);
        pilot.Enter();
        driver.Wait(1);
        const bool boosted = std::ranges::any_of(
            std::array{Boost_Experience, Boost_Gold, Boost_Gem, Boost_ItemRarity, Boost_ItemDropProbability},
            [](BoostType type) { return BoostManager::isBoost(type); });
        EXPECT_EQ(boosted, habits == Habits::Sensible);
        driver.Restart();
    }
}

// A save that fails in play opens a notice over the controls, while the game goes on under it.
TEST_F(Housekeeping, APilotClosesANoticeThatComesUpInPlayAndPlaysOn) {
    Begin(1);
    Manager().MessageBox->Open_Notice("Notice", "Message_SaveFail");
    Pilot pilot(driver, eWeaponType_DoubleHand);
    EXPECT_TRUE(pilot.PlayLevel().cleared);
}

// The floor's epic chest asks for a video before it opens.
TEST_F(Housekeeping, ASensiblePilotOpensTheEpicChestForAVideo) {
    for (const Habits habits : {Habits::Sensible, Habits::Beginner}) {
        Begin(3);
        const Vec3 beside = TheHero().Position() + Vec3(2.5f, 0, 0);
        const Ref<TreasureBox> chest = CreateEpicChest(beside, 180).Get<TreasureBox>();
        Hands hands(driver);
        Fighter fighter(hands, habits);
        for (int frame = 0; frame < 20 * 60 && !chest->isOpen; ++frame) {
            if (HeroCanAct()) fighter.Act();
            driver.Step();
        }
        EXPECT_EQ(chest->isOpen, habits == Habits::Sensible);
        driver.Restart();
    }
}

}  // namespace
}  // namespace ember
