/*
 * Lists the saved members of each record type as calls to a visitor, which gets a name and a
 * reference to the field. The JSON writer passes a visitor that prints the field, the reader one
 * that looks the name up and fills the field in. Where a field is itself an object or a list of
 * objects, the visitor comes back here for the overload of that type. The Is constraint picks the
 * overload and lets one body serve both const and mutable objects.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/record/character_info.h"

// The save file's format: which fields are saved, under which names and in which order. Writing and reading both walk
// these lists, so they cannot disagree.
namespace ember {

// Holds a member's place in the file without carrying a value.
struct RunTimeReference {};
// Const, so a visitor can take it by reference when reading as well, though there is nothing to
// fill in.
inline constexpr RunTimeReference kRunTimeReference;

// Const for writing, not for reading.
template <class T, class Wanted>
concept Is = std::same_as<std::remove_const_t<T>, Wanted>;

// The field's spelling is its key: SAVED(nStack) becomes visit("nStack", object.nStack). Renaming
// a field therefore changes the format: an older file's value would end up among the unknown
// members, and the field would keep its default.
#define SAVED(field) visit(#field, object.field)

void SavedFields(Is<ItemBase> auto& object, auto& visit) {
    // Enums are stored as their integer values, so renumbering the enumerators would change the
    // meaning of existing files.
    SAVED(ItemType);
    SAVED(weaponType);
    SAVED(nItemID);
    SAVED(ItemName);
    SAVED(nStack);
    SAVED(nMaxStack);
    SAVED(bProtect);
    SAVED(nItemLevel);
    SAVED(bNew);
    // Written as an empty object. Since the name is visited, it counts as known, and whatever a
    // file holds under it is dropped instead of being kept with the unknown members.
    visit("Icon", kRunTimeReference);
    visit("Template", kRunTimeReference);
    SAVED(eRelicType);
    SAVED(eSetType);
    SAVED(nUniqueID);
    SAVED(nRelicAvil);
    SAVED(Rarity);
    SAVED(bEquip);
    SAVED(EquipedType);
    SAVED(nWeaponDmgMin);
    SAVED(nWeaponDmgMax);
    SAVED(bTwoHand);
    SAVED(bDoubleHand);
    SAVED(WeaponSpeedType);
    SAVED(nArmorDefense);
    SAVED(nAddDmg);
    SAVED(nAttackPower);
    SAVED(fAttackPowerbyLevel);
    SAVED(fAddHPbyLevel);
    SAVED(fAddMANAbyLevel);
    SAVED(fAddHPRatio);
    SAVED(fAddMANARatio);
    SAVED(nIncDmgRatio);
    SAVED(nIncDefRatio);
    SAVED(nRecoveryHP);
    SAVED(nRecoveryMana);
    SAVED(nAllSkillIncrease);
    SAVED(fHitRecoveryHP);
    SAVED(fHitRecoveryMana);
    SAVED(nDecreaseSkillCoolTimDe);
    SAVED(nAddDmgRatio);
    SAVED(fCritRatio);
    SAVED(nCritPower);
    SAVED(fAttckSpeed);
    SAVED(nThroughRatio);
    SAVED(nMoveSpeed);
    SAVED(fStunRatio);
    SAVED(nDropGoldIncRatio);
    SAVED(nMagicChanceRatio);
    SAVED(fAvoidRatio);
    SAVED(nSPIncRatio);
    SAVED(fColdEffectRatio);
}

void SavedFields(Is<RelicBase> auto& object, auto& visit) {
    SAVED(etype);
    SAVED(nItemID);
    visit("Icon", kRunTimeReference);
    SAVED(ItemName);
    SAVED(nStack);
    SAVED(nMaxStack);
    // Two bonuses in whole points, then five in percent. RelicKind::AddBonus raises the one that
    // belongs to its kind: an amount of 55 adds 55 to a field in points, but 0.55 to one in
    // percent.
    SAVED(nAttackPower);
    SAVED(nHP);
    SAVED(fXP);
    SAVED(fAttackFriend);
    SAVED(fCritDmg);
    SAVED(fNormalDmg);
    SAVED(fSkillDmg);
}

void SavedFields(Is<heroStat> auto& object, auto& visit) {
    SAVED(strName);
    SAVED(nAttackPower);
    SAVED(fAttackPowerbyLevel);
    SAVED(fAttackSpeed);
    SAVED(fCritProb);
    SAVED(fCritPower);
    SAVED(fStunProb);
    SAVED(fColdEffectProb);
    SAVED(nPhixDefence);
    SAVED(fAvoidProb);
    SAVED(fCurHP);
    SAVED(fDestHP);
    SAVED(fCurMP);
    SAVED(nRecoveryHP);
    SAVED(nRecoveryMANA);
    SAVED(fHitRecoveryHP);
    SAVED(fHitRecoveryMANA);
    SAVED(fAddHPbyLevel);
    SAVED(nAddHPRatio);
    SAVED(fAddMANAbyLevel);
    SAVED(nAddMANARatio);
    SAVED(nDecreaseSkillCoolTime);
    SAVED(nAllSkillIncrease);
    SAVED(nIncDmgRatio);
    SAVED(nIncDefRatio);
    SAVED(nDropGoldIncRatio);
    SAVED(nMagicChanceRatio);
}

void SavedFields(Is<subSkillstat> auto& object, auto& visit) {
    SAVED(nMaxStat);
    SAVED(nCurStat);
    SAVED(fInitDescNumber);
    SAVED(fIncDescNumber);
    SAVED(nIncManaCost);
    SAVED(nIncPrice);
    SAVED(nPrice);
}

void SavedFields(Is<SkillBase> auto& object, auto& visit) {
    SAVED(skillType);
    SAVED(nPrice);
    SAVED(bBuySkill);
    SAVED(nManaCost);
    // The order of the lines must survive, since a line's position gives it its meaning; the list
    // is written and read front to back.
    SAVED(subSkill);
}

void SavedFields(Is<BoostElement> auto& object, auto& visit) {
    SAVED(type);
    SAVED(fRemainTime);
}

// The root of the file. unknownMembers is not listed here or in the other overloads, because the
// writer adds its entries itself after the listed members.
void SavedFields(Is<_CharacterInfo> auto& object, auto& visit) {
    SAVED(stat);
    SAVED(nLevel);
    SAVED(nXp);
    SAVED(nSex);
    SAVED(nMoney);
    SAVED(nSP);
    SAVED(nRuby);
    SAVED(nMaxFloor);
    SAVED(nCurrentFloor);
    SAVED(nLastUniqueID);
    SAVED(nNumCanMerc);
    SAVED(nNumInven);
    SAVED(bNoAds);
    SAVED(bEnable_NormalItem);
    SAVED(bEnable_EpicItem);
    SAVED(bEnable_RareItem);
    SAVED(bEnable_UniqueItem);
    SAVED(bSell_NormalItem);
    SAVED(bSell_EpicItem);
    SAVED(bSell_RareItem);
    SAVED(bSell_UniqueItem);
    SAVED(bSell_SetItem);
    SAVED(bTutorial_Movement);
    SAVED(bTutorial_Attack);
    SAVED(bTutorial_Loot);
    SAVED(bTutorial_Cloud);
    SAVED(bTutorial_WeaponSlot);
    SAVED(bTutorial_OpenInven);
    SAVED(bTutorial_Menu);
    SAVED(bTutorial_LevelSelect);
    SAVED(nLanguage);
    SAVED(WeaponType);
    SAVED(bJoystic_Fix);
    SAVED(bDamgeHide);
    SAVED(nSetWeaponLevel);
    SAVED(nSetArmorLevel);
    SAVED(nPorterType);
    SAVED(loadTime);
    SAVED(randomBoxTime);
    SAVED(rubyBoxTime);
    SAVED(goldBoxTime);
    SAVED(nRandomBoostSec);
    SAVED(bPresent);
    // Items are saved by value, and reading makes a new ItemBase for each entry. An item that two
    // entries point to would come back as two separate items.
    SAVED(MyItemList);
    SAVED(MyAvatarList);
    SAVED(MyMercenaryList);
    SAVED(MySkillList);
    SAVED(BoostList);
    SAVED(RelicList);
    SAVED(MyPorterBagList);
    // Reading finds members by name, so a field's position affects only the written text. A field
    // that an older file lacks keeps its default.
    SAVED(nMaxWave);
    SAVED(nCurrentWave);
    SAVED(bEnable_SetItem);
    SAVED(bAutoEat_NormalItem);
    SAVED(bAutoEat_EpicItem);
    SAVED(bAutoEat_RareItem);
    SAVED(bAutoEat_UniqueItem);
    SAVED(bAutoEat_SetItem);
    SAVED(creditedOrders);
}

#undef SAVED

}  // namespace ember
