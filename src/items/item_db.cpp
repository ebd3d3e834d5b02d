/*
 * Keeps the item table and sorts its rows into lists by kind. The lists hold pointers into the
 * deque, so the methods that move rows clear them before they touch the table, and fragDB fills
 * them again. fragDB only appends: run on lists already filled, it would enter the rows a second
 * time.
 */
#include "items/item_db.h"

#include <algorithm>
#include <cctype>

namespace ember {

const ItemDBClass* ItemDataBase::GetItemByID(int id) const {
    const auto found = std::ranges::find(database, id, &ItemDBClass::nItemID);
    return found == database.end() ? nullptr : &*found;
}

const ItemDBClass& ItemDataBase::GetItemByIndex(int index) const {
    // Throws std::out_of_range on a bad index, unlike RemoveAt, which ignores one.
    return database.at(index);
}

void ItemDataBase::fragDB() {
    for (const ItemDBClass& row : database) {
        if (RowList* list = ListFor(row)) list->push_back(&row);
    }
}

ItemDataBase::RowList* ItemDataBase::ListFor(const ItemDBClass& row) {
    const bool inSet = row.setiTemType != eItemSetType_NONE;
    if (IsArmorPiece(row.ItemType)) return inSet ? &set_Armor : &Armor;
    switch (row.ItemType) {
        case eItemType_Weapon: return inSet ? &set_weapon : &weapon;
        case eItemType_Ring:
        case eItemType_Amulet: return inSet ? &set_Accessory : &Accessory;
        case eItemType_Relic: return &Relic;
        case eItemType_Wing: return &Wing;
        // Other kinds, such as potions, are in no list.
        default: return nullptr;
    }
}

void ItemDataBase::Add(ItemDBClass row) {
    // Appending to a deque leaves pointers to its rows valid, so the lists can stay.
    database.push_back(std::move(row));
}

void ItemDataBase::Remove(const ItemDBClass& row) {
    // Matched by address, so a copy of a row removes nothing.
    const auto found = std::ranges::find_if(database, [&](const ItemDBClass& each) { return &each == &row; });
    if (found != database.end()) RemoveAt(static_cast<int>(found - database.begin()));
}

void ItemDataBase::RemoveAt(int index) {
    if (index < 0 || index >= COUNT()) return;
    ClearLists();
    database.erase(database.begin() + index);
}

void ItemDataBase::SortAlphabeticallyAtoZ() {
    ClearLists();
    // std::tolower is undefined for negative char values, hence the unsigned char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    std::ranges::stable_sort(database, [&](const ItemDBClass& a, const ItemDBClass& b) {
        return std::ranges::lexicographical_compare(a.ItemName, b.ItemName, {}, lower, lower);
    });
}

void ItemDataBase::ClearLists() {
    for (RowList* list : {&weapon, &Armor, &Accessory, &Relic, &Wing, &set_weapon, &set_Armor, &set_Accessory}) {
        list->clear();
    }
}

}  // namespace ember
