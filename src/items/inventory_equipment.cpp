/*
 * Puts gear on and takes it off. Loading and the player's own choice both go through Wear, which
 * removes what DisplacedBy names, then marks and records the item, fills its equip slot and brings
 * hero, arrows and figures up to date. UnEquipItem reverses the mark, the slot and the record, and
 * UnEquipSelectedItem adds the checks, the change of looks and the save for a removal by the
 * player. bEquip, MyEquipedList, MySetList and the equip slots describe one state, so they have to
 * change together.
 */
#include <algorithm>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "ui/windows/message_box.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

bool Contains(const std::vector<ItemPtr>& items, const ItemPtr& item) {
    return std::ranges::count(items, item) > 0;
}

bool IsHeroClassWeapon(const ItemBase& item) {
    return item.ItemType == eItemType_Weapon && isSameWeaponType(item.weaponType, HeroClass());
}

// The first three costumes are cut for the woman, the next two for the man, the rest for either.
void AdoptSexOfCostume(int id) {
    const int number = id - item_id::kFirstCostume;
    // The costume 3 places after the first sets nSex to 1, while one 5 or more places after it
    // leaves nSex as it was.
    if (number >= 0 && number <= 4) Record().nSex = number <= 2 ? 0 : 1;
}

void ShowOnHero(Hero& hero, const ItemBase& item) {
    if (IsHeroClassWeapon(item)) hero.ReserveWeaponChange = hero.WeaponType;
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item.nItemID);
    if (!row) return;
    if (item.ItemType == eItemType_Avatar) {
        hero.UpdateSex();
        hero.ChangeDress(row->TemplatePath);
    }
    if (item.ItemType == eItemType_Wing) hero.ChangeWing(row->TemplatePath);
}

}  // namespace

ItemPtr Inventory::GetEquipItem(eEquipType equipType, eWeaponType weaponType) const {
    const Ref<UIEquipSlot> slot = FindEquipSlot(equipType, weaponType);
    return slot ? slot->m_ItemInfo : nullptr;
}

Ref<UIEquipSlot> Inventory::FindEquipSlot(eEquipType equipType, eWeaponType weaponType) const {
    for (const auto& slot : UIEquipSlotList) {
        if (slot->m_EquipType != equipType) continue;
        // The weapon slots share eEquipType_LHand and differ only by class, so the type alone
        // cannot tell them apart.
        if (equipType != eEquipType_LHand || isSameWeaponType(slot->m_WeaponType, weaponType)) return slot;
    }
    return nullptr;
}

Ref<UIEquipSlot> Inventory::GetEquipSlot(eEquipType equipType) const {
    // For eEquipType_LHand this finds the slot of the eWeaponType_DoubleHand class; the other
    // types ignore the class.
    return FindEquipSlot(equipType, eWeaponType_DoubleHand);
}

Ref<UIEquipSlot> Inventory::GetEquipSlot(const ItemPtr& item) const {
    for (const auto& slot : UIEquipSlotList) {
        if (item && slot->m_ItemInfo == item) return slot;
    }
    return nullptr;
}

void Inventory::EquipSeletedInvenItem(bool bSound) {
    const ItemPtr item = m_SelectedInvenItem;
    const _CharacterInfo& record = Record();
    // No selection, or one that has since left the record, ends here before the item is read.
    const bool carried = Contains(record.MyItemList, item) || Contains(record.MyAvatarList, item);
    if (!carried || !ItemManager::isEquipItem(*item) || Contains(record.MyEquipedList, item)) return;

    Wear(item);
    if (bSound) PlayItemSound(*item);
    MyInfo::Instance().Save_currentCharInfo();
    RestoreSideMarks();
    CloseItemInfoTooltip();
}

void Inventory::Wear(const ItemPtr& item) {
    // Goes first so that the place is bare: with both hands still ringed, EquipUIEquipSlot would
    // return without showing the new ring.
    UnEquipItem(DisplacedBy(*item));
    item->bEquip = true;
    item->bNew = false;  // the player has plainly seen what they put on
    // One entry for each worn piece, repeats included, so three pieces of a set make three
    // entries.
    if (item->eSetType != eItemSetType_NONE) Record().MySetList.push_back(item->eSetType);
    Record().MyEquipedList.push_back(item);
    EquipUIEquipSlot(item);
    UpdateItemSlot(item);
    UpdateItemArrow(item->EquipedType);

    // Writes nSex before ShowOnHero asks the hero to update its sex.
    if (item->ItemType == eItemType_Avatar) AdoptSexOfCostume(item->nItemID);
    // Without a hero only the change of looks is skipped; the item still counts as worn.
    if (const Ref<Hero> hero = Hero::Instance()) ShowOnHero(*hero, *item);
    if (item->ItemType == eItemType_Weapon) weaponTab.ShowWeapon(*item);
    if (IsHeroClassWeapon(*item)) weaponTab.MarkActive(HeroClass());
    // The figures sum every worn weapon, the other classes' too, so a weapon of any class sums them again at once:
    // otherwise they changed only at the next level-up or sale, with nothing worn changed.
    RefreshStats();
}

// With both hands ringed, the player chooses the ring to give up by opening it.
ItemPtr Inventory::DisplacedBy(const ItemBase& item) const {
    if (IsRingSlot(item.EquipedType)) {
        if (!GetEquipItem(eEquipType_LRing) || !GetEquipItem(eEquipType_RRing)) return nullptr;
        const Ref<UIEquipSlot> opened = GetEquipSlot(m_SelectedEquipItem);
        if (opened && IsRingSlot(opened->m_EquipType)) return m_SelectedEquipItem;
    }
    // With both hands ringed and no worn ring opened, the new ring's own EquipedType decides:
    // eEquipType_RRing gives up the right one.
    return GetEquipItem(item.EquipedType, item.weaponType);
}

void Inventory::EquipUIEquipSlot(const ItemPtr& item) {
    if (IsRingSlot(item->EquipedType)) {
        // The left hand is filled first. The side is then written into the item, which is how
        // loading knows the hand again.
        const eEquipType side = GetEquipItem(eEquipType_LRing) ? eEquipType_RRing : eEquipType_LRing;
        if (GetEquipItem(side)) return;
        item->EquipedType = side;
    }
    if (const auto slot = FindEquipSlot(item->EquipedType, item->weaponType)) slot->Assign(item);
}

// Leaves saving and summing the figures to the caller. Null is accepted, since DisplacedBy gives
// it when nothing has to come off.
void Inventory::UnEquipItem(ItemPtr item) {
    if (!item) return;
    UnEquipUIEquipSlot(item);
    UpdateItemSlot(item);
    auto& sets = Record().MySetList;
    // Removes a single entry, so the other worn pieces of the set keep theirs. Wear never lists
    // eItemSetType_NONE, so an item without a set finds nothing to remove.
    if (const auto entry = std::ranges::find(sets, item->eSetType); entry != sets.end()) sets.erase(entry);
    std::erase(Record().MyEquipedList, item);
}

void Inventory::UnEquipUIEquipSlot(const ItemPtr& item) {
    item->bEquip = false;
    const Ref<UIEquipSlot> slot = GetEquipSlot(item);
    if (!slot) return;
    // The argument may be the slot's own pointer, so the item is read for the last time before
    // Unassign.
    if (item->ItemType == eItemType_Weapon) weaponTab.ShowEmpty(item->weaponType);
    slot->Unassign();
}

void Inventory::UnEquipSelectedItem() {
    const ItemPtr item = m_SelectedEquipItem;
    if (!GetEquipSlot(item)) return;
    // Counts the weapons of all classes together: a wand may come off while a pistol is still
    // worn, but the last weapon may not.
    const auto weaponsWorn = std::ranges::count(Record().MyEquipedList, eItemType_Weapon, &ItemBase::ItemType);
    if (item->ItemType == eItemType_Weapon && weaponsWorn == 1) {
        return Gamemanager::Instance()->MessageBox->Open_Notice("Notice", "Message_MoreWeapon");
    }

    UnEquipItem(item);
    // Taking an item off leaves its EquipedType as it was, so it still tells which arrows to
    // redraw.
    UpdateItemArrow(item->EquipedType);
    if (item->ItemType == eItemType_Avatar) Hero::Instance()->ChangeDress("basic");
    if (item->ItemType == eItemType_Wing) Hero::Instance()->ChangeWing("none");
    if (IsHeroClassWeapon(*item)) SwitchToRemainingWeapon();
    // Only now, so that the file never names a class without a weapon.
    MyInfo::Instance().Save_currentCharInfo();
    RefreshStats();
    RestoreSideMarks();
    CloseItemInfoTooltip();
}

// Expects the old weapon to be out of its slot already, or its class could be chosen again. The
// first class in the table with a worn weapon wins, and its place is the number reserved: with
// only a wand left, that is 2.
void Inventory::SwitchToRemainingWeapon() const {
    constexpr std::pair<eWeaponType, std::string_view> kClasses[] = {
        {eWeaponType_DoubleHand, "Message_Melee"},
        {eWeaponType_Pistol, "Message_GunnerItem"},
        {eWeaponType_Wand, "Message_MagicianItem"},
    };
    for (int number = 0; const auto& [weaponClass, messageKey] : kClasses) {
        if (GetEquipItem(eEquipType_LHand, weaponClass)) {
            Gamemanager::Instance()->ReserveChangeWeapon(number);
            // The key is captured by value and views a literal, so the callback can run after this
            // method has returned.
            return MessageLine::Instance()->AddMessage([messageKey] { return LocalizationText::GetText(messageKey); },
                                                       0);
        }
        ++number;
    }
}

void Inventory::PlayItemSound(const ItemBase& item) {
    // An item with an empty sound name is put on in silence.
    if (const std::string sound = GearSoundName(item); !sound.empty()) SoundManager::Instance()->PlaySound(sound);
}

}  // namespace ember
