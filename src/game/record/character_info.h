#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/record/boost_element.h"
#include "game/record/hero_stat.h"
#include "game/record/skill_base.h"
#include "items/item_base.h"
#include "platform/core/kept_members.h"

namespace ember {

// The player record. The field names and their order are the save file's (see record_json.cpp).
struct _CharacterInfo {
    // The kinds of porter that nPorterType names. The upgraded one sells what the loot filter hides, and fetches.
    static constexpr int kBasicPorter = 0, kUpgradedPorter = 1;

    // The first carried item of that table row, or none.
    ItemPtr GetItemByID(int id) const;

    heroStat stat;
    int nLevel = 0;
    int nXp = 0;
    int nSex = 0;  // 0 woman, 1 man
    int nMoney = 0;
    int nSP = 0;
    int nRuby = 0;
    int nMaxFloor = 0;  // floors are stored as twice the level number
    int nCurrentFloor = 0;
    int nLastUniqueID = 0;
    int nNumCanMerc = 0;
    int nNumInven = 0;  // extra bag rows of five slots
    bool bNoAds = false;

    // Which dropped items are shown.
    bool bEnable_NormalItem = false;
    bool bEnable_EpicItem = false;
    bool bEnable_RareItem = false;
    bool bEnable_UniqueItem = false;

    // Which items the disassembly page lists by itself.
    bool bSell_NormalItem = false;
    bool bSell_EpicItem = false;
    bool bSell_RareItem = false;
    bool bSell_UniqueItem = false;
    bool bSell_SetItem = false;

    bool bTutorial_Movement = false;
    bool bTutorial_Attack = false;
    bool bTutorial_Loot = false;
    bool bTutorial_Cloud = false;
    bool bTutorial_WeaponSlot = false;
    bool bTutorial_OpenInven = false;
    bool bTutorial_Menu = false;
    bool bTutorial_LevelSelect = false;

    int nLanguage = 0;
    eWeaponType WeaponType = eWeaponType_NONE;
    bool bJoystic_Fix = false;
    bool bDamgeHide = false;
    int nSetWeaponLevel = 0;
    int nSetArmorLevel = 0;
    int nPorterType = kBasicPorter;

    // Moments in ticks of 100 ns.
    std::int64_t loadTime = 0;
    std::int64_t randomBoxTime = 0;
    std::int64_t rubyBoxTime = 0;
    std::int64_t goldBoxTime = 0;

    int nRandomBoostSec = -1;  // -1 marks a record older than the field
    bool bPresent = false;

    std::vector<ItemPtr> MyItemList;
    std::vector<ItemPtr> MyAvatarList;
    std::vector<ItemPtr> MyMercenaryList;
    std::vector<SkillBase> MySkillList;  // never resized during play, so pointers into it stay valid
    std::vector<BoostElement> BoostList;
    std::vector<RelicBase> RelicList;  // never resized during play either
    std::vector<ItemPtr> MyPorterBagList;
    std::vector<ItemPtr> MyEquipedList;   // not saved: rebuilt by the inventory
    std::vector<eItemSetType> MySetList;  // not saved: one entry for each worn set piece

    int nMaxWave = 1;
    int nCurrentWave = 1;
    bool bEnable_SetItem = true;

    // Which dropped items are picked up by walking over them.
    bool bAutoEat_NormalItem = false;
    bool bAutoEat_EpicItem = false;
    bool bAutoEat_RareItem = false;
    bool bAutoEat_UniqueItem = true;
    bool bAutoEat_SetItem = true;

    // Every store order and kept item whose credit this record holds, so that none is credited twice.
    std::vector<std::string> creditedOrders;

    KeptMembers unknownMembers;
};

}  // namespace ember
