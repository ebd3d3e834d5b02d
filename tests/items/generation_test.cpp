/*
 * Checks how items are rolled, scaled and described. Random results are tested by rolling hundreds
 * of times and comparing what turned up with the expected sets, shares and limits. Floor and set
 * levels reach the generator through the shared record, so a test writes them before it rolls. Two
 * tests pass in a table row built by hand, with fixed values wherever chance would blur the
 * result; the loot test goes through the manager's own choice of rows.
 */
#include <set>

#include "items/item_tooltip.h"
#include "support/record_test.h"

namespace ember {
namespace {

using GenerationTest = RecordTest;

TEST_F(GenerationTest, SetsAndScrollsDropFromFloor28) {
    const TreasureClass loot{
        .Weapon = 1, .Armor = 1, .Accessory = 1, .Enchant = 1, .nRare = 1, .nSet = 1, .nAddLevel = 5};
    // The two set levels differ so that a mix-up shows: a set weapon must come out at level 3,
    // other set pieces at 4. Ordinary items take the floor plus nAddLevel, 27 + 5 = 32 on the
    // first floor tried.
    Record().nSetWeaponLevel = 3;
    Record().nSetArmorLevel = 4;
    for (const int floor : {27, 28}) {
        Record().nCurrentFloor = floor;
        int sets = 0, scrolls = 0;
        for (int roll = 0; roll < 400; ++roll) {
            const ItemPtr item = ItemManager::Instance().RandomGenerateItem(loot);
            if (!item) continue;  // a starting row
            const bool scroll = IsEnchantScroll(item->ItemType);
            const int setLevel = item->ItemType == eItemType_Weapon ? 3 : 4;
            EXPECT_EQ(item->nItemLevel, scroll ? 1 : item->IsSet() ? setLevel : floor + 5);
            EXPECT_EQ(item->IsSet(), item->eSetType != eItemSetType_NONE);
            sets += item->IsSet();
            scrolls += scroll;
        }
        EXPECT_EQ(sets > 0, floor == 28);
        EXPECT_EQ(scrolls > 0, floor == 28);
    }
}

TEST_F(GenerationTest, RarityDecidesHowManyOptionsAndHowHighTheyStart) {
    ItemDBClass row{.ItemType = eItemType_Boots, .nItemID = 99};
    row.PropertyList = {ePropertyType_MoveSpeed, ePropertyType_RecoveryHP, ePropertyType_RecoveryMana,
                        ePropertyType_IncDefRatio, ePropertyType_IncDmgRatio};
    // Only the speed has a range to roll in. The other four options are fixed at 1, so their
    // values can simply be added up to count them.
    row.nMinMoveSpeed = 10;
    row.nMaxMoveSpeed = 22;
    row.nMinRecoveryHP = row.nMaxRecoveryHP = row.nMinRecoveryMana = row.nMaxRecoveryMana = 1;
    row.nIncMinDefRatio = row.nIncMaxDefRatio = row.nIncMinDmgRatio = row.nIncMaxDmgRatio = 1;

    // The last figure is the share of the rolls that get the most options: a Rare gets four in one roll of three, an
    // Epic five in one of two.
    const std::tuple<eRarity, std::set<int>, int, float> cases[] = {
        {eRarity_Normal, {2}, 10, 1},     {eRarity_Rare, {3, 4}, 12, 1 / 3.0f},
        {eRarity_Epic, {4, 5}, 14, 0.5f}, {eRarity_Unique, {5}, 16, 1},
        {eRarity_Set, {5}, 10, 1},
    };
    for (const auto& [rarity, expectedCounts, lowest, mostShare] : cases) {
        std::set<int> counts, speeds;
        int most = 0;
        constexpr int kRolls = 500;
        for (int roll = 0; roll < kRolls; ++roll) {
            const ItemPtr item = ItemManager::GenerateItem(&row, 10, rarity, false);
            const int count = (item->nMoveSpeed > 0) + item->nRecoveryHP + item->nRecoveryMana + item->nIncDefRatio +
                              item->nIncDmgRatio;
            counts.insert(count);
            most += count == *expectedCounts.rbegin();
            // An item without the speed option has zero here, which would pass for the lowest
            // roll.
            if (item->nMoveSpeed > 0) speeds.insert(item->nMoveSpeed);
        }
        EXPECT_EQ(counts, expectedCounts);
        // With 500 rolls and a tolerance of 0.1, a Rare passes with 117 to 216 items of four
        // options.
        EXPECT_NEAR(static_cast<float>(most) / kRolls, mostShare, 0.1f) << static_cast<int>(rarity);
        EXPECT_EQ(*speeds.begin(), lowest);
        EXPECT_EQ(*speeds.rbegin(), 22);
    }
}

TEST_F(GenerationTest, WeaponsScaleWithFloorAndLevel) {
    ItemDBClass row{.ItemType = eItemType_Weapon, .nItemID = 99, .PropertyList = {ePropertyType_AttackPower}};
    row.nWeaponDmgMinMin = row.nWeaponDmgMinMax = row.nWeaponDmgMaxMin = row.nWeaponDmgMaxMax = 101;
    row.fMinAttackPower = row.fMaxAttackPower = 4;
    // All four damage bounds are 101, so only the floor moves the result. The expected figures fit
    // a straight line from 91 to 101, which gives 95.9 on floor 100, with the fraction dropped.
    for (const auto& [floor, damage] : {std::pair{2, 91}, {100, 95}, {202, 101}}) {
        Record().nCurrentFloor = floor;
        EXPECT_EQ(ItemManager::GenerateItem(&row, 1, eRarity_Normal, false)->nWeaponDmgMax, damage);
    }
    EXPECT_EQ(ItemManager::GenerateItem(&row, 10, eRarity_Set, false)->nAttackPower, 5);

    const ItemPtr unique = ItemManager::GenerateItem(&row, 10, eRarity_Unique, false);
    EXPECT_EQ(unique->nAttackPower, 50);
    EXPECT_GE(unique->nAddDmg, 2);
    // Changing the field does not touch the attack power already worked out; the recalculation,
    // done in place, takes it from 50 to 60.
    unique->nMagicChanceRatio = 1;
    ItemManager::ReCalcItemStat(*unique);
    EXPECT_EQ(unique->nAttackPower, 60);
}

TEST_F(GenerationTest, BigNumbersAreCutShort) {
    // Digits are cut, not rounded: 1999 gives 1.99K, not 2K. Exactly 1000 is still written out,
    // while 1001 becomes 1K because its two decimals are zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},       {"999.9", "999"},  {"1000", "1000"},  {"1001", "1K"},
        {"1500", "1.5K"}, {"1999", "1.99K"}, {"2000000", "2M"}, {"3e15", "3aa"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ItemManager::GetCountAlphbat(Decimal::Parse(number).value()), text);
}

TEST_F(GenerationTest, TooltipLinesGiveRangesOnlyWithATableRow) {
    ItemBase ring;
    ring.ItemType = eItemType_Ring;
    ring.nItemID = 10001;
    ring.Rarity = eRarity_Unique;
    ring.nCritPower = 31;
    ring.fAddHPRatio = 5;  // never shown on a ring
    auto lines = ItemOptionLines(ring);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "+31% critical damage<size=11><color=#999999ff>  (15 ~ 37)</color></size>");

    // This id has no table row, so both the range and the line before it go, while the ring's own
    // figure stays.
    ring.nItemID = 424242;
    lines = ItemOptionLines(ring);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "+31% critical damage");
}

}  // namespace
}  // namespace ember
