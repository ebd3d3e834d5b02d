/*
 * Builds a synthetic character for a given level and saves it as the game's record, with no play
 * behind it. SavePreparedRecord starts from a new character, installs it in MyInfo as the current
 * one, then sets floor, hero level, gold and SP by formulas in the level. Dress and LearnSkills
 * work on that installed character, so they run only after it is in place and its hero level is
 * set. The class table also serves the two lookups between class names and weapon types.
 */
#include "dev/pilot/prepared_record.h"

#include <algorithm>
#include <array>

#include "dev/driver.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/text/languages.h"
#include "items/item_manager.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct HeroClass {
    std::string_view name;
    eWeaponType weapon;
};

constexpr std::array<HeroClass, 3> kClasses{
    {{"paladin", eWeaponType_DoubleHand}, {"gunner", eWeaponType_Pistol}, {"magician", eWeaponType_Wand}}};

// Fitted to the pilot's own runs. From about level 55 the monsters outgrow their loot, and whoever stands there has
// replayed until hero levels made up for it.
int TypicalHeroLevel(int level) {
    // The larger of three estimates wins, capped at kDeepestFloor. At level 2 one cleared level
    // gives 7620 experience; steps of 1000, 2000 and 3000 leave 1620, short of 4000, so the hero
    // is level 4. At level 60 the three give 52, 60 and 80, so 80 is taken before the cap.
    const int cleared = level - 1;
    int64_t experience = int64_t{cleared} * (7000 + 620 * std::min(cleared, 26));
    int heroLevel = 1;
    while (experience >= heroLevel * 1000) experience -= heroLevel++ * 1000;
    const int toOutlastTheirBlows = 12 * (level - 55);
    const int toWearThemDown = ToInt(level * (level - 20.0) / 30);
    return std::min(std::max({heroLevel, toOutlastTheirBlows, toWearThemDown}), kDeepestFloor);
}

// The first row of the list for that place on the body.
const ItemDBClass* PlainRow(const ItemDataBase::RowList& rows, eItemType kind, eWeaponType weapon) {
    const auto found = std::ranges::find_if(rows, [&](const ItemDBClass* row) {
        // `weapon` counts only when a weapon is sought, so armour and jewellery callers may leave
        // it at eWeaponType_NONE.
        return row->nItemID >= 10 && row->ItemType == kind && row->UniquePropertyList.empty() &&
               (kind != eItemType_Weapon || row->weaponType == weapon);
    });
    return found == rows.end() ? nullptr : *found;
}

void Dress(_CharacterInfo& record, int level) {
    const ItemDataBase& table = ItemManager::Instance().ItemDB;
    const auto wear = [&](const ItemDataBase::RowList& rows, eItemType kind, eWeaponType weapon = eWeaponType_NONE) {
        // After the first arena, most of what is worn is the pick of the arenas' chests.
        const int itemLevel = level > 5 ? 2 * level + 4 : std::max(2 * level - 4, 2);
        // Level 5 gives Rare gear of item level 6, level 6 gives Epic gear of item level 16.
        // Levels 1 and 2 are lifted to item level 2.
        const eRarity rarity = level > 5 ? eRarity_Epic : eRarity_Rare;
        const ItemPtr item = ItemManager::GenerateItem(PlainRow(rows, kind, weapon), itemLevel, rarity, false);
        item->bEquip = true;
        record.MyItemList.push_back(item);
    };
    // What the new character already wears goes first, or the pieces added below would share its
    // places. Unworn items stay.
    std::erase_if(record.MyItemList, [](const ItemPtr& item) { return item->bEquip; });
    for (const eWeaponType weapon : {eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand})
        wear(table.weapon, eItemType_Weapon, weapon);
    for (const eItemType kind :
         {eItemType_Armor, eItemType_Leg, eItemType_Helm, eItemType_Gauntlet, eItemType_Belt, eItemType_Boots})
        wear(table.Armor, kind);
    for (const eItemType kind : {eItemType_Amulet, eItemType_Ring}) wear(table.Accessory, kind);
}

void LearnSkills(_CharacterInfo& record) {
    const std::array<std::array<eSkillTpye, 3>, 4> tiers{{
        {skillType_Fury, skillType_Grenade, skillType_Orb},
        {skillType_WhirlWind, skillType_Nansa, skillType_FireBird},
        {skillType_Earthquake, skillType_FlyingAttack, skillType_Hydra},
        {skillType_OmniMode, skillType_Sentry, skillType_Meteo},
    }};
    // Each five hero levels open one tier for all three classes: level 12 buys the first two,
    // level 20 and above all four. The skills are reached through MyInfo, and `record` supplies
    // only the level.
    for (int tier = 0; tier < std::min(record.nLevel / 5, 4); ++tier)
        for (const eSkillTpye skill : tiers[tier]) MyInfo::Instance().GetSkill(skill)->bBuySkill = true;
}

}  // namespace

void SavePreparedRecord(int level, eWeaponType heroClass) {
    // Dress picks its rows from the item tables, so they are loaded before anything else.
    ItemManager::Instance().LoadDB();
    MyInfo& holder = MyInfo::Instance();
    auto fresh = std::make_unique<_CharacterInfo>();
    InitCharacterStat(*fresh, LanguageByLocale(World::Current().Setup().locale).number);
    holder.currentCharInfo = std::move(fresh);

    _CharacterInfo& record = Record();
    record.nMaxFloor = record.nCurrentFloor = 2 * level;
    record.nLevel = TypicalHeroLevel(level);
    record.nMoney = 400 * level;
    record.nSP = 60 * level;
    record.WeaponType = heroClass;
    MarkTutorialsSeen(record);
    Dress(record, level);
    LearnSkills(record);

    holder.Save_currentCharInfo();
    // The save comes before this reset, which leaves the holder without a current character;
    // `record` must not be used past this point.
    holder.currentCharInfo.reset();
}

// Changes only the record passed in; saving it is left to the caller.
void MarkTutorialsSeen(_CharacterInfo& record) {
    record.bTutorial_Movement = record.bTutorial_Attack = record.bTutorial_Loot = record.bTutorial_Cloud = true;
    record.bTutorial_WeaponSlot = record.bTutorial_OpenInven = record.bTutorial_Menu = true;
    record.bTutorial_LevelSelect = true;
}

eWeaponType ClassNamed(std::string_view name) {
    const auto found = std::ranges::find(kClasses, name, &HeroClass::name);
    if (found == kClasses.end()) throw DriverError("--class must be paladin, gunner or magician");
    return found->weapon;
}

std::string_view ClassName(eWeaponType firstWeapon) {
    return std::ranges::find(kClasses, firstWeapon, &HeroClass::weapon)->name;
}

}  // namespace ember
