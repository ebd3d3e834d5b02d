#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/record/character_info.h"

namespace ember {

// A save file that exists but cannot be decoded, decrypted or parsed.
class UnreadableSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds the one player record: loads, saves and migrates it, and derives the hero's numbers from it.
class MyInfo {
public:
    static MyInfo& Instance();

    // True when a record is held afterwards. Throws UnreadableSave, leaving the file as it is.
    bool Load_CharacterInfo();
    // A failed write leaves the previous save whole, is logged and reported to `onSaveFailed`, and answers false.
    bool Save_currentCharInfo();
    bool Save_CharacterInfo(const _CharacterInfo& record);
    // Writes text that is already in the file's format, such as a cloud copy.
    bool Save_CharacterInfoString(const std::string& text);
    // The held record in the file's format, for the cloud copy.
    std::string EncryptedText() const;

    // While one lives, saves of the held record wait, and the last to end makes them as one: what happens in between
    // reaches the disk whole or not at all.
    class HeldSaves {
    public:
        HeldSaves() { ++Instance().saveHolds; }
        ~HeldSaves();
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;
    };

    // Brings a record of an earlier release up to date. Running it twice changes nothing more.
    static void UpdatePatchData(_CharacterInfo& record);
    static void AddFirstRelicData(_CharacterInfo& record);
    static void CalcSetItemLevel(_CharacterInfo& record);
    static void DelRelicData(_CharacterInfo& record);
    static void UpdateMerc(_CharacterInfo& record);
    static void IncSkillPrice(_CharacterInfo& record);

    // These three answer none or 0 while no record is held.
    SkillBase* GetSkillList(eSkillTpye kind) const;
    RelicBase* GetRelic(eItemRelicPropertyType kind) const;
    int nNumSetItem(eItemSetType set) const;

    SkillBase* GetSkill(eSkillTpye kind) const { return GetSkillList(kind); }
    // How many relics of the kind were collected; 0 without a relic record.
    int RelicStack(eItemRelicPropertyType kind) const;
    int CalcManaCost(const SkillBase& skill) const;
    int CalcManaCost(eSkillTpye kind) const;
    static float GetInitHP() { return 100; }
    float GetAddHPByLevel() const;
    float GetInitMP() const;
    float GetAttackSpeedByLevel() const;
    bool isEquipedWeapon() const;
    bool IsUniqueOption(eItemUniquePropertyType option) const;
    ItemPtr GetWeaponEnchantItem() const;
    ItemPtr GetArmorEnchantItem() const;

    void AddRelic(const ItemBase& relic);
    // Recomputes `stat` from level, worn items, relics and passive skills, and tells the hero.
    void UpdateStat();
    // Recomputes only the greatest HP and MP, and tells no one.
    void UpdateMaxima();

    std::unique_ptr<_CharacterInfo> currentCharInfo;
    // Set by the running scene, to tell the player. Called once for each run of failed saves.
    std::function<void()> onSaveFailed;

private:
    int saveCount = 0;
    bool saveFailureReported = false;
    int saveHolds = 0;
    bool saveWaiting = false;
};

// The held record. Asking while none is held is an error.
_CharacterInfo& Record();

}  // namespace ember
