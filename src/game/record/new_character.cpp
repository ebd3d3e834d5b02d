#include "game/record/new_character.h"

#include <algorithm>

#include "game/record/my_info.h"
#include "game/record/saved_fields.h"
#include "items/item_manager.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"

namespace ember {
namespace {

constexpr int kFirstFloor = 2;
constexpr int kStartingMP = 120;
constexpr int kStartingPotions = 20;
constexpr int kStartingWeaponRow = 1;

// No roll comes near this, and a product of a few such options would outgrow a decimal.
constexpr float kLargestOption = 1e7f;

// No figure of an item or a skill may outgrow the largest option of its type.
bool HasPlausibleFigures(const auto& object) {
    bool plausible = true;
    const auto check = [&plausible]<class Field>(const char*, const Field& field) {
        if constexpr (std::is_same_v<Field, float>) {
            plausible = plausible && std::abs(field) <= kLargestOption;
        } else if constexpr (std::is_same_v<Field, int> || std::is_enum_v<Field>) {
            plausible = plausible && std::abs(static_cast<int64_t>(field)) <= kLargestWholeFigure;
        }
    };
    SavedFields(object, check);
    return plausible;
}

bool HasPlausibleItems(const std::vector<ItemPtr>& items) {
    return std::ranges::all_of(items, [](const ItemPtr& item) { return HasPlausibleFigures(*item); });
}

// A line starts at level 0 and rises one at a time up to its highest, if it has one.
bool IsReachable(const subSkillstat& line) {
    return line.nCurStat >= 0 && (line.nMaxStat < 0 || line.nCurStat <= line.nMaxStat);
}

bool HasPlausibleSkills(const _CharacterInfo& record) {
    return std::ranges::all_of(record.MySkillList, [](const SkillBase& skill) {
        return HasPlausibleFigures(skill) && std::ranges::all_of(skill.subSkill, [](const subSkillstat& line) {
                   return IsReachable(line) && HasPlausibleFigures(line);
               });
    });
}

// Relics are not bounded here: a coupon may stack them into the tens of millions, and their bonuses are summed
// without wrapping.
bool HasPlausibleGear(const _CharacterInfo& record) {
    return HasPlausibleItems(record.MyItemList) && HasPlausibleItems(record.MyAvatarList) &&
           HasPlausibleItems(record.MyMercenaryList) && HasPlausibleItems(record.MyPorterBagList);
}

void GiveStartingItems(_CharacterInfo& record) {
    const ItemDataBase& table = ItemManager::Instance().ItemDB;
    for (const int id : {kStartingWeaponRow, 2, 3, 7, 4, 5, 6}) {
        const ItemDBClass* row = table.GetItemByID(id);
        const ItemPtr item = row ? ItemManager::GenerateItem(row, 1, eRarity_Normal, true) : nullptr;
        if (!item) continue;
        item->bEquip = true;
        record.MyItemList.push_back(item);
        if (id == kStartingWeaponRow) record.WeaponType = eWeaponType_DoubleHand;
    }
    if (const ItemDBClass* row = table.GetItemByID(item_id::kHealingPotion)) {
        const ItemPtr potions = ItemManager::GenerateItem(row, 1, eRarity_NONE, false);
        potions->nStack = kStartingPotions;
        record.MyItemList.push_back(potions);
    }
}

bool HasEverySkill(const _CharacterInfo& record) {
    _CharacterInfo fresh;
    CreateSkillData(fresh);
    return std::ranges::equal(record.MySkillList, fresh.MySkillList, [](const SkillBase& own, const SkillBase& needed) {
        return own.skillType == needed.skillType && own.subSkill.size() >= needed.subSkill.size();
    });
}

bool IsHeroClass(eWeaponType type) {
    return type == eWeaponType_DoubleHand || type == eWeaponType_Pistol || type == eWeaponType_Wand;
}

}  // namespace

void InitCharacterStat(_CharacterInfo& record, int language) {
    record.nLevel = 1;
    record.stat.fMaxHP = record.stat.fCurHP = record.stat.fDestHP = MyInfo::GetInitHP();
    record.stat.fMaxMP = record.stat.fCurMP = kStartingMP;
    record.bEnable_NormalItem = record.bEnable_RareItem = record.bEnable_EpicItem = record.bEnable_UniqueItem = true;
    record.bSell_NormalItem = record.bSell_RareItem = true;
    record.nMaxFloor = record.nCurrentFloor = kFirstFloor;
    record.nNumCanMerc = 1;
    record.nSetWeaponLevel = record.nSetArmorLevel = 1;
    record.nLanguage = language;

    // Item generation scales by the held record's floor, which must not be the deleted character's.
    if (const auto previous = std::move(MyInfo::Instance().currentCharInfo)) {
        record.nNumInven = previous->nNumInven;
        record.bNoAds = previous->bNoAds;
        // A purchase is the player's, not the hero's: one credited to the deleted hero is not credited again.
        record.creditedOrders = previous->creditedOrders;
    }
    GiveStartingItems(record);
    MyInfo::AddFirstRelicData(record);
    CreateSkillData(record);
    // The table's prices are those before the skills' price rise, which every load makes once. A new hero pays the
    // raised prices from the start: a level bought before the first restart would otherwise be refunded twice over.
    MyInfo::IncSkillPrice(record);
}

void CreateSkillData(_CharacterInfo& record) {
    for (const Json& row : LoadAsset("tables/starting_skills.json")["skills"].Items()) {
        row.AllowKeys({"skill", "price", "mana", "bought", "lines"});
        SkillBase& skill = record.MySkillList.emplace_back();
        skill.skillType = static_cast<eSkillTpye>(
            row["skill"].AsChoice({"WhirlWind", "Earthquake", "OmniMode", "Fury", "Hydra", "FireBird", "Meteo", "Orb",
                                   "FlyingAttack", "Nansa", "Grenade", "Sentry", "Passive_Attack", "Passive_Defence"}));
        skill.nPrice = row["price"].AsInt();
        skill.nManaCost = row["mana"].AsInt();
        skill.bBuySkill = row.Get("bought", false);
        for (const Json& line : row["lines"].Items()) {
            skill.subSkill.push_back({.nMaxStat = line[0].AsInt(),
                                      .fIncDescNumber = line[1].AsFloat(),
                                      .nIncManaCost = line[2].AsInt(),
                                      .nIncPrice = line[3].AsInt(),
                                      .nPrice = line[4].AsInt()});
        }
    }
}

bool IsPlayable(const _CharacterInfo& record) {
    const bool armed = std::ranges::any_of(record.MyItemList, [&](const ItemPtr& item) {
        return item->bEquip && item->EquipedType == eEquipType_LHand &&
               isSameWeaponType(item->weaponType, record.WeaponType);
    });
    const bool knownBoosts = std::ranges::all_of(record.BoostList, [](const BoostElement& boost) {
        return boost.type >= Boost_None && boost.type <= Boost_Gem;
    });
    const bool onAFloor = record.nMaxFloor >= kFirstFloor && record.nMaxFloor <= kDeepestFloor;
    return record.nLevel >= 1 && record.nLevel <= kHighestLevel && onAFloor && IsHeroClass(record.WeaponType) &&
           armed && knownBoosts && HasEverySkill(record) && HasPlausibleSkills(record) && HasPlausibleGear(record);
}

}  // namespace ember
