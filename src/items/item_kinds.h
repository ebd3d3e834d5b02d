#pragma once

#include <memory>

// The numbers of these enumerations are written into the save file and must never change.
namespace ember {

class ItemBase;

// An item is shared by identity between the record's lists, the slots that show it and the drop that carries it.
using ItemPtr = std::shared_ptr<ItemBase>;

enum class eItemType {
    eItemType_Weapon = 1,
    eItemType_Shield,
    eItemType_Armor,
    eItemType_Leg,
    eItemType_Helm,
    eItemType_Gauntlet,
    eItemType_Belt,
    eItemType_Boots,
    eItemType_Amulet,
    eItemType_Ring,
    eItemType_HealingPosion,
    eItemType_ManaPosion,
    eItemType_Gold,
    eItemType_Gem,
    eItemType_Avatar,
    eItemType_Relic,
    eItemType_Wing,
    eItemType_Mercenary,
    eItemType_RevivalStone,
    eItemType_SmeltStone,
    eItemType_WeaponEnchant,
    eItemType_ArmorEnchant,
    eItemType_None,
};

enum class eRarity { eRarity_NONE, eRarity_Normal, eRarity_Rare, eRarity_Epic, eRarity_Unique, eRarity_Set };

enum class eEquipType {
    eEquipType_None,
    eEquipType_LHand,
    eEquipType_RHand,
    eEquipType_Armor,
    eEquipType_Helm,
    eEquipType_Gauntlet,
    eEquipType_Belt,
    eEquipType_Leg,
    eEquipType_Boots,
    eEquipType_Amulet,
    eEquipType_LRing,
    eEquipType_RRing,
    eEquipType_Avatar,
    eEquipType_Wing,
};

// The types come in pairs, one pair for each hero class: melee, gun, magic.
enum class eWeaponType {
    eWeaponType_NONE,
    eWeaponType_DoubleHand,
    eWeaponType_TwoHand,
    eWeaponType_Pistol,
    eWeaponType_HeavyGun,
    eWeaponType_Wand,
    eWeaponType_Staff,
};

enum class eWeaponSpeedType {
    eWeaponSpeedType_VeryFast,
    eWeaponSpeedType_Fast,
    eWeaponSpeedType_Normal,
    eWeaponSpeedType_Slow,
    eWeaponSpeedType_VerySlow,
    eWeaponSpeedType_VeryVerySlow,
};

enum class eItemSetType {
    eItemSetType_NONE,
    eItemSetType_SET01,
    eItemSetType_SET02,
    eItemSetType_SET03,
    eItemSetType_SET04,
    eItemSetType_SET05,
    eItemSetType_SET06,
};

enum class eItemUniquePropertyType {
    eItemUniquePropertyType_NONE,
    eItemUniquePropertyType_MeteoHitHPRecovery,
    eItemUniquePropertyType_BirdStunMPRecovery,
    eItemUniquePropertyType_HydraHitHPRecovery,
    eItemUniquePropertyType_WandLastComboOneMoreFB,
    eItemUniquePropertyType_HPPotionIncrease,
    eItemUniquePropertyType_SetEffectIncrease,
    eItemUniquePropertyType_Herricane,
    eItemUniquePropertyType_MercOmniMode,
    eItemUniquePropertyType_BombLava,
    eItemUniquePropertyType_JumpAttDef,
    eItemUniquePropertyType_WandSpeed,
    eItemUniquePropertyType_AddHydra,
    eItemUniquePropertyType_MercDefInc,
    eItemUniquePropertyType_MaxHPCrit,
    eItemUniquePropertyType_ComboMeteo,
};

enum class eItemRelicPropertyType {
    eItemRelicPropertyType_NONE,
    eItemRelicPropertyType_AttacPower,
    eItemRelicPropertyType_HP,
    eItemRelicPropertyType_XP,
    eItemRelicPropertyType_AttackFriend,
    eItemRelicPropertyType_CritDmg,
    eItemRelicPropertyType_NormalAtt,
    eItemRelicPropertyType_SkillDmg,
};

// The options that a table row may list. Those without a rule in item_options.cpp take a place but set nothing.
enum class eItemPropertyType {
    ePropertyType_AddDamage,
    ePropertyType_AddFireDamage,
    ePropertyType_AddColdDamage,
    ePropertyType_AddElecDamage,
    ePropertyType_Empty01,
    ePropertyType_Empty02,
    ePropertyType_AttackPowerByLevel,
    ePropertyType_AddHP,
    ePropertyType_AddHPRatio,
    ePropertyType_AddMANA,
    ePropertyType_AddMANARatio,
    ePropertyType_RecoveryHP,
    ePropertyType_RecoveryMana,
    ePropertyType_AllSkillIncrease,
    ePropertyType_HitRecoveryHP,
    ePropertyType_HitRecoveryMana,
    ePropertyType_DecreaseSkillCollTime,
    ePropertyType_AddDmgRatio,
    ePropertyType_CritRatio,
    ePropertyType_CritPower,
    ePropertyType_AttackSpeed,
    ePropertyType_ThroughRatio,
    ePropertyType_MoveSpeed,
    ePropertyType_ShildRatio,
    ePropertyType_StunRatio,
    ePropertyType_DropGoldIncRatio,
    ePropertyType_MagicChanceRatio,
    ePropertyType_AvoidRatio,
    ePropertyType_SPIncRatio,
    ePropertyType_MeleeWpIncRatio,
    ePropertyType_RangeWpIncRatio,
    ePropertyType_MagicWpIncRatio,
    ePropertyType_SkillDmgIncRatio,
    ePropertyType_ColdEffectRatio,
    ePropertyType_IncDmgRatio,
    ePropertyType_IncDefRatio,
    ePropertyType_AttackPower,
};

using enum eItemType;
using enum eRarity;
using enum eEquipType;
using enum eWeaponType;
using enum eWeaponSpeedType;
using enum eItemSetType;
using enum eItemUniquePropertyType;
using enum eItemRelicPropertyType;
using enum eItemPropertyType;

// The three hero classes, each by the first type of its weapons, in the order of the weapon tabs.
inline constexpr eWeaponType kHeroClasses[] = {eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand};

// The first type of the weapon's pair, which is how a hero class is named. A type that no table knows, as a damaged
// file may hold, keeps its number or moves one towards zero, and never past the ends of an int.
constexpr eWeaponType WeaponClassOf(eWeaponType type) {
    const int number = static_cast<int>(type);
    if (number % 2 != 0 || number == 0) return type;
    return static_cast<eWeaponType>(number > 0 ? number - 1 : number + 1);
}

constexpr bool isSameWeaponType(eWeaponType a, eWeaponType b) {
    return WeaponClassOf(a) == WeaponClassOf(b);
}

constexpr bool IsRingSlot(eEquipType slot) {
    return slot == eEquipType_LRing || slot == eEquipType_RRing;
}

// What a hero wears, from weapon to ring: the kinds that have levels, grades and options.
constexpr bool IsGear(eItemType kind) {
    return kind >= eItemType_Weapon && kind <= eItemType_Ring;
}

constexpr bool IsArmorPiece(eItemType kind) {
    return kind >= eItemType_Armor && kind <= eItemType_Boots;
}

constexpr bool IsEnchantScroll(eItemType kind) {
    return kind == eItemType_WeaponEnchant || kind == eItemType_ArmorEnchant;
}

// Coins and gems, which fall as a spray of pieces and are taken on touch.
constexpr bool IsFortune(eItemType kind) {
    return kind == eItemType_Gold || kind == eItemType_Gem;
}

// Rows of the item table that the rules ask for by number.
namespace item_id {
inline constexpr int kFirstDroppable = 10;
inline constexpr int kHealingPotion = 11000;
inline constexpr int kFirstCostume = 15000;
inline constexpr int kFirstRelic = 16000;
inline constexpr int kFirstWing = 17000;
inline constexpr int kCooldownWing = 17003;
inline constexpr int kFirstMercenary = 18000;
inline constexpr int kRevivalStone = 19000;
inline constexpr int kFirstSmeltStone = 20000;
inline constexpr int kWeaponScroll = 21000;
inline constexpr int kArmorScroll = 22000;
}  // namespace item_id

// The rarities that break into smelt stones, one stone for each, numbered in this order from kFirstSmeltStone.
inline constexpr eRarity kSmeltedRarities[] = {eRarity_Normal, eRarity_Rare, eRarity_Epic, eRarity_Unique};

constexpr int SmeltStoneID(eRarity rarity) {
    return item_id::kFirstSmeltStone + static_cast<int>(rarity) - static_cast<int>(eRarity_Normal);
}

// Normal for a number that is no smelt stone's.
constexpr eRarity SmeltStoneRarity(int id) {
    for (const eRarity rarity : kSmeltedRarities)
        if (SmeltStoneID(rarity) == id) return rarity;
    return eRarity_Normal;
}

}  // namespace ember
