/*
 * Turns a treasure class into a dropped item by weighted rolls. RandomGenerateItem rolls the kind
 * and then the rarity, picks the table rows that fit both, and has GenerateItem build one drawn
 * from them. Below the set level, the weights of set pieces and scrolls count as 0.
 * RollRarityByFloor takes its weights from the current floor instead of a treasure class.
 */
#include <numeric>

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "items/boost_manager.h"
#include "items/item_manager.h"
#include "items/item_rules.h"
#include "platform/core/draw.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace ember {
namespace {

constexpr int kGemPercent = 45;
// Set pieces and the scrolls that enchant them appear from this level on.
constexpr int kFirstSetLevel = 14;

bool SetsDrop() {
    return CurrentLevel() >= kFirstSetLevel;
}

// The index of the weight that a roll falls on; -1 when all are 0.
int RollWeighted(std::initializer_list<int> weights) {
    // The upper end is left out, so the roll runs from 1 to the sum. With weights 5, 0 and 3, a
    // roll of 6 goes to 1, stays at 1 and falls to -2, which gives index 2; a weight of 0 is never
    // picked.
    int roll = Random::Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    for (int index = 0; const int weight : weights) {
        roll -= weight;
        if (roll <= 0) return index;
        ++index;
    }
    return -1;
}

ItemPtr GenerateAny(const ItemDataBase::RowList& rows, int level, eRarity rarity) {
    return ItemManager::GenerateItem(DrawFrom(rows), level, rarity, false);
}

}  // namespace

ItemPtr ItemManager::RandomGenerateItem(const TreasureClass& TC) const {
    const eTreasureClassType kind = DecisionTCType(TC);
    const eRarity rarity = DecisionTCRatiry(TC);
    // Settled before the challenge check, so gold and gems still fall while bChalangeMode is set
    // and the other kinds give none.
    if (kind == eTCType_Gold) {
        if (Random::Range(0, 100) < kGemPercent) return std::make_shared<Item_Gem>(1, false);
        return std::make_shared<Item_Gold>(1);
    }
    if (const Ref<Gamemanager> game = Gamemanager::Instance(); game && game->bChalangeMode) return nullptr;

    const _CharacterInfo& record = Record();
    const int level = record.nCurrentFloor + TC.nAddLevel;
    const bool set = rarity == eRarity_Set;
    switch (kind) {
        case eTCType_Weapon:
            return GenerateAny(set ? ItemDB.set_weapon : ItemDB.weapon, set ? record.nSetWeaponLevel : level, rarity);
        case eTCType_Armor:
            return GenerateAny(set ? ItemDB.set_Armor : ItemDB.Armor, set ? record.nSetArmorLevel : level, rarity);
        // Accessories have no set list here, so a set roll becomes a unique one.
        case eTCType_Accessory: return GenerateAny(ItemDB.Accessory, level, set ? eRarity_Unique : rarity);
        case eTCType_Relic: return GenerateAny(ItemDB.Relic, level, rarity);
        case eTCType_Enchant: {
            const int scroll = Random::Range(0, 3) == 0 ? item_id::kWeaponScroll : item_id::kArmorScroll;
            return GenerateItem(ItemDB.GetItemByID(scroll), 1, eRarity_Unique, false);
        }
        default: return nullptr;
    }
}

eTreasureClassType ItemManager::DecisionTCType(const TreasureClass& TC) {
    // The index is cast straight to the kind, so the weights must stand in the order of
    // eTreasureClassType.
    const int index =
        RollWeighted({TC.NoDrop, TC.Gold, TC.Weapon, TC.Armor, TC.Accessory, TC.Relic, SetsDrop() ? TC.Enchant : 0});
    if (index >= 0) return static_cast<eTreasureClassType>(index);
    Log::Warning("DecisionTCType 이상");
    return eTCType_NoDrop;
}

eRarity ItemManager::DecisionTCRatiry(const TreasureClass& TC) {
    // With either bonus, a class whose nSet is 0 can still give set pieces once they drop at all.
    const int setWeight = TC.nSet + (WearsCostume() ? 2 : 0) + (BoostManager::isBoost(Boost_ItemRarity) ? 2 : 0);
    return CalculateRarity(TC.nNormal, TC.nRare, TC.nEpic, TC.nUnique, SetsDrop() ? setWeight : 0);
}

eRarity ItemManager::CalculateRarity(int nNormal, int nRare, int nEpic, int nUnique, int nSet) {
    if (nNormal + nRare + nEpic + nUnique + nSet == 0) return eRarity_NONE;
    // Index 0 is Normal, whose number is 1, hence the step up.
    return static_cast<eRarity>(RollWeighted({nNormal, nRare, nEpic, nUnique, nSet}) + 1);
}

eRarity ItemManager::RollRarityByFloor() {
    const float factor = Gamemanager::Instance()->ItemRarityByFloor_Curve.Evaluate(Record().nCurrentFloor * 0.1f);
    const bool costume = WearsCostume();
    const bool boost = BoostManager::isBoost(Boost_ItemRarity);
    // Both bonuses are shares of the plain weight and do not compound: at factor 4, base 15 gives
    // 60, plus 15 for the costume and 48 for the boost, 123 in all.
    const auto weight = [&](float base, float costumeShare) {
        const int plain = ToInt(factor * base);
        return plain + (costume ? ToInt(plain * costumeShare) : 0) + (boost ? ToInt(plain * 0.8f) : 0);
    };
    const int setWeight = 10 + (costume ? 3 : 0) + (boost ? 3 : 0);
    return CalculateRarity(275, 180, weight(25, 0.35f), weight(15, 0.25f), SetsDrop() ? setWeight : 0);
}

}  // namespace ember
