#pragma once

#include <algorithm>
#include <string>

#include "items/item_kinds.h"
#include "platform/core/kept_members.h"
#include "platform/core/math.h"

namespace ember {

// One owned or dropped item; a mercenary is an item too. The field names are the save file's member names.
class ItemBase {
public:
    ItemBase() = default;
    ItemBase(const ItemBase&) = default;
    ItemBase& operator=(const ItemBase&) = default;
    virtual ~ItemBase() = default;

    virtual ItemPtr Clone() const;

    bool IsSet() const { return Rarity == eRarity_Set; }
    bool IsEnchanted() const { return nSPIncRatio >= 1; }
    // A unique item grows by extra levels (nMagicChanceRatio) up to its cap (nAddDmg), each for experience gathered
    // while it is worn (nDropGoldIncRatio).
    bool CanGrow() const { return Rarity == eRarity_Unique && nMagicChanceRatio < nAddDmg; }
    // Its item level with the extra levels gained: item levels count floors, two to a level.
    int GrownLevel() const { return nItemLevel + 2 * nMagicChanceRatio; }
    // The level that the level weights take; a set piece's never grows.
    int WeightLevel() const { return IsSet() ? nItemLevel : GrownLevel(); }
    // Its item level as the player counts levels, before any growth.
    int BaseLevel() const { return nItemLevel / 2; }
    // The level that the player reads on an item outside a set.
    int ShownLevel() const { return BaseLevel() + nMagicChanceRatio; }
    // The shown level that a unique item grows to at its cap.
    int TopShownLevel() const { return BaseLevel() + nAddDmg; }
    // One throw of a weapon's through ratio: whether a shot of it goes on through the body it struck.
    bool RollsThrough() const;
    // The middle of a weapon's damage range.
    float AverageDamage() const { return nWeaponDmgMin + (nWeaponDmgMax - nWeaponDmgMin) * 0.5f; }
    // A set item stores its attack power per level; every other item's is already multiplied out.
    int TotalAttackPower() const {
        return IsSet() ? ToInt(static_cast<double>(nAttackPower) * nItemLevel) : nAttackPower;
    }

    // A mercenary keeps its state in gear fields that mean nothing else for it; the save file knows them by those
    // names.
    bool InDungeonParty() const { return bEquip; }
    bool InWaveParty() const { return bDoubleHand; }
    bool InAnyParty() const { return bEquip || bDoubleHand; }
    void JoinDungeonParty() { bEquip = true; }
    void LeaveDungeonParty() { bEquip = false; }
    void JoinWaveParty() { bDoubleHand = true; }
    void LeaveWaveParty() { bDoubleHand = false; }
    // Fallen in a fight, it waits out its cure seconds before it can stand up again.
    bool IsFallen() const { return bTwoHand; }
    int CureSecondsLeft() const { return nRecoveryHP; }
    void Fall(int cureSeconds) {
        bTwoHand = true;
        nRecoveryHP = cureSeconds;
    }
    // One second nearer the cure, stopping at 0.
    void CountDownCure() { nRecoveryHP = std::max(nRecoveryHP - 1, 0); }
    void StandUp() { bTwoHand = false; }

    eItemType ItemType = eItemType_None;
    eWeaponType weaponType = eWeaponType_DoubleHand;
    int nItemID = -1;
    std::string ItemName;  // a text key; for gold and gems the amount as text
    int nStack = 1;
    int nMaxStack = 1;
    bool bProtect = false;
    int nItemLevel = 1;
    bool bNew = false;
    std::string Icon;      // not read back from a save: see ItemManager::LoadIconOnce
    std::string Template;  // not read back from a save
    eItemRelicPropertyType eRelicType = eItemRelicPropertyType_NONE;
    eItemSetType eSetType = eItemSetType_NONE;
    int nUniqueID = 0;
    int nRelicAvil = 0;
    eRarity Rarity = eRarity_Normal;
    bool bEquip = false;  // mercenary: in the dungeon party (InDungeonParty)
    eEquipType EquipedType = eEquipType_None;
    int nWeaponDmgMin = 0;
    int nWeaponDmgMax = 0;
    bool bTwoHand = false;     // mercenary: fallen (IsFallen)
    bool bDoubleHand = false;  // mercenary: in the wave party (InWaveParty)
    eWeaponSpeedType WeaponSpeedType = eWeaponSpeedType_VeryFast;
    int nArmorDefense = 0;
    int nAddDmg = 0;  // unique gear: the most extra levels it can gain
    int nAttackPower = 0;
    float fAttackPowerbyLevel = 0;
    float fAddHPbyLevel = 0;    // mercenary: damage factor
    float fAddMANAbyLevel = 0;  // mercenary: damage-taken factor
    float fAddHPRatio = 0;
    float fAddMANARatio = 0;
    int nIncDmgRatio = 0;
    int nIncDefRatio = 0;
    int nRecoveryHP = 0;  // mercenary: seconds until cured (CureSecondsLeft)
    int nRecoveryMana = 0;
    int nAllSkillIncrease = 0;
    float fHitRecoveryHP = 0;
    float fHitRecoveryMana = 0;
    int nDecreaseSkillCoolTimDe = 0;
    int nAddDmgRatio = 0;
    float fCritRatio = 0;
    int nCritPower = 0;
    float fAttckSpeed = 0;
    int nThroughRatio = 0;
    int nMoveSpeed = 0;
    float fStunRatio = 0;
    int nDropGoldIncRatio = 0;  // unique gear: experience toward the next extra level
    int nMagicChanceRatio = 0;  // unique gear: extra levels gained
    float fAvoidRatio = 0;
    int nSPIncRatio = 0;  // 1 or more: enchanted
    float fColdEffectRatio = 0;
    KeptMembers unknownMembers;
};

// Gold on its way to the wallet.
class Item_Gold : public ItemBase {
public:
    explicit Item_Gold(int amount);
    ItemPtr Clone() const override;
    // Empty for 0.
    static std::string GetThousandCommaText(int amount);

    int Gold;
};

// SP gems or rubies on their way to the wallet.
class Item_Gem : public ItemBase {
public:
    Item_Gem(int count, bool ruby);
    ItemPtr Clone() const override;
    // Empty for 0.
    static std::string GetThousandCommaText(int count);

    int GemCount;
    bool bRuby;
};

// Everything collected of one kind of relic.
struct RelicBase {
    eItemRelicPropertyType etype = eItemRelicPropertyType_NONE;
    int nItemID = 0;
    std::string Icon;
    std::string ItemName;
    int nStack = 1;
    int nMaxStack = 1;
    int nAttackPower = 0;
    int nHP = 0;
    float fXP = 0;
    float fAttackFriend = 0;
    float fCritDmg = 0;
    float fNormalDmg = 0;
    float fSkillDmg = 0;
    KeptMembers unknownMembers;
};

}  // namespace ember
