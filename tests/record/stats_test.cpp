/*
 * Checks the figures worked out from the hero's record: attack, defence, HP, mana cost, relic
 * power and set counts. The tests put gear or relics straight into the record, and the stat
 * figures follow once UpdateStat has run, so it comes between a change and the check of stat. Mana
 * costs and set counts are asked of info directly.
 */
#include "hero/damage_formulas.h"
#include "support/record_test.h"

namespace ember {
namespace {

class StatsTest : public RecordTest {
protected:
    // Puts a new piece straight into the worn list and returns it for the test to fill in. The
    // list holds pointers, so the reference stays good when more pieces are added, until the piece
    // is taken off.
    static ItemBase& Wear(eItemType kind) {
        ItemBase& item = *Record().MyEquipedList.emplace_back(std::make_shared<ItemBase>());
        item.ItemType = kind;
        item.weaponType = eWeaponType_NONE;
        return item;
    }
};

TEST_F(StatsTest, ManaCostFollowsLevelsAndRelics) {
    SkillBase& fury = *info.GetSkill(skillType_Fury);
    fury.subSkill.front().nCurStat = 3;
    fury.subSkill.back().nCurStat = 2;
    // The tenth relic lowers the cost by 3 at once, while the forty after it take off 6 together.
    for (const auto& [relics, cost] : {std::pair{9, 56}, {10, 53}, {50, 47}}) {
        info.GetRelic(eItemRelicPropertyType_SkillDmg)->nStack = relics;
        EXPECT_EQ(info.CalcManaCost(skillType_Fury), cost);
    }
}

TEST_F(StatsTest, GearAndPassivesAddUp) {
    Record().nLevel = 11;
    Record().stat.fCurHP = 9999;
    Record().stat.fCurMP = 30;
    ItemBase& setPiece = Wear(eItemType_Armor);
    setPiece.Rarity = eRarity_Set;
    setPiece.nItemLevel = 2;
    setPiece.nAttackPower = 50;
    setPiece.nArmorDefense = 11;
    ItemBase& ring = Wear(eItemType_Ring);
    ring.Rarity = eRarity_Unique;
    ring.nItemID = 10001;
    ring.nItemLevel = 10;
    ring.nAttackPower = 7;
    ring.fAddHPRatio = 10;
    ring.fAddHPbyLevel = 2;
    ring.nAllSkillIncrease = 5;
    Wear(eItemType_Wing).nItemID = item_id::kCooldownWing;
    info.UpdateStat();

    const heroStat& stat = Record().stat;
    EXPECT_EQ(stat.nAttackPower, 107);
    EXPECT_EQ(stat.nPhixDefence, 20);
    EXPECT_FLOAT_EQ(stat.fCritPower, 5);
    // The 22 are 2 HP for each of the hero's 11 levels. In all (100 + 50 + 22) * 1.25 = 215, and
    // the current 9999 is cut down to that, while the 30 mana stay.
    EXPECT_FLOAT_EQ(stat.fMaxHP, (100 + 50 + 22) * 1.25f);
    EXPECT_EQ(stat.fCurHP, stat.fMaxHP);
    EXPECT_EQ(stat.fCurMP, 30);
    EXPECT_EQ(stat.nDecreaseSkillCoolTime, 20);
    EXPECT_TRUE(info.IsUniqueOption(eItemUniquePropertyType_MaxHPCrit));

    // The list owned the pieces, so setPiece and ring must not be used from here on.
    Record().MyEquipedList.clear();
    info.UpdateStat();
    EXPECT_EQ(stat.nAttackPower + stat.nDecreaseSkillCoolTime, 0);
    EXPECT_FALSE(info.IsUniqueOption(eItemUniquePropertyType_MaxHPCrit));
}

// A damaged file may hold a piece far below any level that play reaches, or with a negative defence; once its weight
// turned negative, every blow took millions.
TEST_F(StatsTest, APieceBelowItsLevelsTakesNoDefenceAway) {
    const auto below = [](int level, int growth, int defence) {
        // Captures by value, because the arguments are gone by the time the returned function
        // runs.
        return [=](ItemBase& piece) {
            piece.Rarity = growth == 0 ? eRarity_Normal : eRarity_Unique;
            piece.nItemLevel = piece.nAddDmg = level;
            piece.nMagicChanceRatio = growth;
            piece.nArmorDefense = defence;
        };
    };
    const std::pair<const char*, std::function<void(ItemBase&)>> cases[] = {
        {"a unique far below its highest level", below(kLargestWholeFigure, -kLargestWholeFigure, 10)},
        {"a piece of a level below none", below(-kLargestWholeFigure, 0, 10)},
        {"a piece of negative defence", below(5, 0, -kLargestWholeFigure)},
    };
    Wear(eItemType_Helm).nArmorDefense = 10;
    info.UpdateStat();
    // The defence with the helm alone. The damaged armour must neither lower it nor add to it.
    const int sound = Record().stat.nPhixDefence;
    const float blow = DamageToHero(1000, false);
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // Keeps the helm and takes off the armour of the case before.
        Record().MyEquipedList.resize(1);
        damage(Wear(eItemType_Armor));
        info.UpdateStat();
        EXPECT_EQ(Record().stat.nPhixDefence, sound);
        EXPECT_EQ(DamageToHero(1000, false), blow);
        EXPECT_GE(ItemManager::CalculateDefencePoint(Record().MyEquipedList.back().get()), 0);
    }
}

TEST_F(StatsTest, RelicsReachMilestonesAndStopAtTheirCap) {
    Record().nLevel = 7;
    const ItemPtr relic = Make(item_id::kFirstRelic);
    relic->nRelicAvil = 10;
    int collected = 0;
    // Relics give 10 each plus extras: 20 more at 49, 120 at 50 and 127 at 100. The 10127 at 1005
    // fit 1000 relics and the same 127, so the last five add nothing. The count carries over
    // between cases, so 40 are added to get from 9 to 49.
    for (const auto& [count, power] : {std::pair{9, 90}, {49, 510}, {50, 620}, {100, 1127}, {1005, 10127}}) {
        for (; collected < count; ++collected) info.AddRelic(*relic);
        info.UpdateStat();
        EXPECT_EQ(Record().stat.nAttackPower, power) << count;
    }
}

TEST_F(StatsTest, EnchantedGearStandsInOnlyForSetsThatAreWornAndFit) {
    ItemBase& sword = Wear(eItemType_Weapon);
    sword.weaponType = eWeaponType_TwoHand;
    sword.nSPIncRatio = 1;
    Wear(eItemType_Ring).nSPIncRatio = 1;
    Record().MySetList = {eItemSetType_SET04, eItemSetType_SET02};
    // Both enchanted pieces join the one listed for SET04, 1 + 2 = 3, but one alone joins SET02, 1
    // + 1 = 2. SET01 is not in the list, so they count for nothing there.
    EXPECT_EQ(info.nNumSetItem(eItemSetType_SET04), 3);
    EXPECT_EQ(info.nNumSetItem(eItemSetType_SET02), 2);
    EXPECT_EQ(info.nNumSetItem(eItemSetType_SET01), 0);
}

}  // namespace
}  // namespace ember
