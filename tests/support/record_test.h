/*
 * Base for tests of items and records: it loads the item table and puts a fresh character into
 * MyInfo before the test body runs.
 */
#pragma once

#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "items/item_manager.h"
#include "support/world_test.h"

namespace ember {

// The item table and a new character, with no scene.
class RecordTest : public WorldTest {
protected:
    RecordTest() {
        ItemManager::Instance().LoadDB();
        auto record = std::make_unique<_CharacterInfo>();
        InitCharacterStat(*record, 0);
        info.currentCharInfo = std::move(record);
    }

    static ItemPtr Make(int id, eRarity rarity = eRarity_Normal, int level = 10) {
        return ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), level, rarity, false);
    }

    // Set after the base has built the world and before the constructor body uses it.
    MyInfo& info = MyInfo::Instance();
};

}  // namespace ember
