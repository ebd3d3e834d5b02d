/*
 * Keeps the hired mercenaries in step in three places: the roster's cells, the party places with
 * their preview models, and the followers that walk in the level. Init builds them from the record
 * and must run first, since it fills the two lists that the later calls search. After that,
 * joining and leaving change the item's party state and carry the change to cell, place and
 * follower. In these searches an empty item stands for a free cell or place.
 */
#include "allies/mercenary.h"

#include "allies/friend_base.h"
#include "allies/merc_slots.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_manager.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

void Save() {
    MyInfo::Instance().Save_currentCharInfo();
}
void Tell(const char* key) {
    Gamemanager::Instance()->MessageBox->Open_Notice("Notice", key);
}

// Empty for a row that is no mercenary's.
Template TemplateOf(const ItemBase& merc, const char* suffix = "") {
    // An unknown item id gives no row, so the null test has to come before the type is read.
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(merc.nItemID);
    return row && row->ItemType == eItemType_Mercenary ? LoadTemplate(row->Template + suffix) : Template();
}

Ref<FriendBase> Spawn(const ItemPtr& merc) {
    const Ref<FriendBase> follower = Mercenary::SpawnFollower(merc, *FindEntity("Friends"));
    if (!follower) return nullptr;
    auto& party = Gamemanager::Instance()->listFriend;
    // The lowest place that nobody holds, so that two never walk to the same point.
    while (
        std::ranges::any_of(party, [&](const auto& other) { return other && other->nPosition == follower->nPosition; }))
        ++follower->nPosition;
    // It joins the list only after the search above. Listed earlier, it would find its own place
    // taken and the loop would never end. One that starts at 0 while 0 and 1 are held ends at 2.
    party.push_back(follower);
    return follower;
}

}  // namespace

Ref<Mercenary> Mercenary::Instance() {
    return FindSingleton<Mercenary>();
}

// Compares the item pointers, not the kind, so two mercenaries of the same kind are told apart.
Ref<FriendBase> Mercenary::FollowerOf(const ItemPtr& merc) {
    const auto& party = Gamemanager::Instance()->listFriend;
    const auto found =
        std::ranges::find_if(party, [&](const auto& follower) { return follower && follower->Item == merc; });
    return found == party.end() ? nullptr : *found;
}

// The name matters: DeleteMercendary finds the follower again by the path "Friends/" and this
// number. Entering it in listFriend is left to the caller.
Ref<FriendBase> Mercenary::SpawnFollower(const ItemPtr& merc, Entity& parent) {
    const Template kind = TemplateOf(*merc);
    if (!kind) return nullptr;
    const auto follower = Instantiate(kind, parent).SetName(std::to_string(merc->nUniqueID)).Get<FriendBase>();
    follower->SetItem(merc);
    return follower;
}

// The places are appended in child order, so an index into UI_EnableMercList is the party slot's
// number. A second call would append them again.
void Mercenary::Init() {
    UIMercSlotList = ItemGrid->GetAllInChildren<UIMercSlot>(true);
    for (const Ref<Entity>& slot : EnableMercList->Children()) {
        UI_EnableMercList.push_back({nullptr, slot->Find("MercModel"), slot->Find("LockBtn"), slot->Find("NeedCure"),
                                     slot->Find("NeedCure/Sec")->Get<ui::Text>(), slot->Find("Empty")});
    }
    for (const ItemPtr& merc : Record().MyMercenaryList) AddItem(merc, false);
    // The record already counts these as party members, so `true` skips the limit check, the
    // joining and the save.
    for (const auto& slot : UIMercSlotList)
        if (slot->IsAssigned() && slot->GetItemInfo()->InDungeonParty()) EquipMerc(*slot, true);
    // Comes after the party is placed, because it shows the empty picture wherever a place has no
    // item yet.
    SlotVisable();
    // Any kind may be hired in play; the cells are alike, so one paints every portrait for the rehearsal.
    if (!UIMercSlotList.empty() && UIMercSlotList.front()->iconGraphic) {
        std::vector<std::string>& portraits = UIMercSlotList.front()->iconGraphic->mayShow;
        portraits.clear();
        for (const ItemDBClass& row : ItemManager::Instance().ItemDB.database)
            if (row.ItemType == eItemType_Mercenary && !row.Icon_sprite.empty()) portraits.push_back(row.Icon_sprite);
    }
}

// A hire that finds no cell is neither numbered nor recorded. The number is raised before it is
// used: after 7 the next one gets 8.
void Mercenary::AddItem(const ItemPtr& addItem, bool bSave) {
    if (!InsertUIItemSlot(addItem) || !bSave) return;
    addItem->nUniqueID = ++Record().nLastUniqueID;
    Record().MyMercenaryList.push_back(addItem);
    Save();
}

// Taken by value, because the caller's pointer may be the very one that a cell or the record's
// list gives up on the way. Leaving the party comes first, while the cell still holds the item
// that UnEquip reads from it.
void Mercenary::RemoveItem(ItemPtr removeItem) {
    if (const auto slot = FindSlot(removeItem); slot && removeItem->InDungeonParty()) UnEquip(*slot);
    if (DeleteUIItemSlot(removeItem)) {
        std::erase(Record().MyMercenaryList, removeItem);
        Save();
    }
    // Refilling from the start closes the gap that the removed one left among the cells.
    Reset();
    ResetNeedCure();
}

// Only the cells are rebuilt, in the record's order, and their party marks set again. Places and
// followers stay as they are, which is why this calls EquipSlot and not EquipMerc.
void Mercenary::Reset() {
    for (const auto& slot : UIMercSlotList) slot->Unassign();
    for (const ItemPtr& merc : Record().MyMercenaryList) AddItem(merc, false);
    for (const auto& slot : UIMercSlotList)
        if (slot->IsAssigned() && slot->GetItemInfo()->InDungeonParty()) slot->EquipSlot();
}

bool Mercenary::InsertUIItemSlot(const ItemPtr& item) {
    ItemManager::Instance().LoadIconOnce(*item);
    // Searching for an empty item gives the first unassigned cell.
    const Ref<UIMercSlot> free = FindSlot(nullptr);
    return free && free->Assign(item);
}

bool Mercenary::DeleteUIItemSlot(const ItemPtr& item) {
    const Ref<UIMercSlot> slot = FindSlot(item);
    if (slot) slot->Unassign();
    return static_cast<bool>(slot);
}

Ref<UIMercSlot> Mercenary::FindSlot(const ItemPtr& item) const {
    const auto found =
        std::ranges::find_if(UIMercSlotList, [&](const auto& slot) { return slot->GetItemInfo() == item; });
    return found == UIMercSlotList.end() ? nullptr : *found;
}

// With nullptr it gives the first place without a mercenary. The pointer leads into the vector, so
// it holds only until that list grows.
Mercenary::UIEnableMercList* Mercenary::FindEquipedMerc(const ItemPtr& merc) {
    const auto found = std::ranges::find(UI_EnableMercList, merc, &UIEnableMercList::Item);
    return found == UI_EnableMercList.end() ? nullptr : &*found;
}

int Mercenary::GetRemainingNumNoramlSlot() const {
    return static_cast<int>(std::ranges::count_if(
        UIMercSlotList, [](const auto& slot) { return slot->GetEntity().IsActiveSelf() && !slot->IsAssigned(); }));
}

// Works as a toggle: the item's own party state decides the direction.
void Mercenary::EquipMerc(const ItemPtr& item) {
    if (const Ref<UIMercSlot> slot = FindSlot(item)) item->InDungeonParty() ? UnEquip(*slot) : EquipMerc(*slot, false);
}

void Mercenary::EquipMerc(UIMercSlot& slot, bool bInit) {
    const ItemPtr merc = slot.GetItemInfo();
    if (!bInit) {
        // Counted before the new one joins, so reaching the limit already refuses. With
        // nNumCanMerc 2 and two members the player is told to unlock a place; with 4 and four
        // members, that the party is full.
        const auto members = std::ranges::count_if(Record().MyMercenaryList, &ItemBase::InDungeonParty);
        if (members >= Record().nNumCanMerc)
            return Tell(Record().nNumCanMerc == kPartySlots ? "Message_maxMerc" : "Message_UnlockMerc");
        merc->JoinDungeonParty();
        Save();
    }
    slot.EquipSlot();
    UIEnableMercList* place = FindEquipedMerc(nullptr);
    if (!place) return;
    // Must be set before CreateMercendary, which looks up the place by this item to hang the
    // preview under its node.
    place->Item = merc;
    place->Empty->SetActive(false);
    place->ModelNode->SetActive(true);
    const Ref<FriendBase> follower = CreateMercendary(merc);
    if (follower && !bInit) follower->Warp(Hero::Instance()->GetAroundPoint(follower->nPosition));
    ResetNeedCure();
}

// Makes up to two objects: the preview in the party place and the follower in the level. The
// result is empty during a wave run or when the kind has no template, so callers have to test it.
Ref<FriendBase> Mercenary::CreateMercendary(const ItemPtr& merc) {
    if (const Template preview = TemplateOf(*merc, kPreviewSuffix))
        Instantiate(preview, FindEquipedMerc(merc)->ModelNode)
            .SetName(std::to_string(merc->nUniqueID))
            .SetLocalScale(Vec3(kPreviewScale));
    // During a wave run the wave party holds the field; RecreateMerc brings this one in afterwards.
    return Gamemanager::Instance()->bWaveRun ? nullptr : Spawn(merc);
}

// The item leaves the party before the save, so the record is written without it. The local
// pointer keeps the item at hand after the cell and the place let go of it.
void Mercenary::UnEquip(UIMercSlot& slot) {
    const ItemPtr merc = slot.GetItemInfo();
    merc->LeaveDungeonParty();
    slot.UnEquipSlot();
    DeleteMercendary(*merc);
    Save();
    if (UIEnableMercList* place = FindEquipedMerc(merc)) {
        place->Item = nullptr;
        place->Empty->SetActive(true);
        for (const Ref<Entity>& preview : place->ModelNode->Children()) preview->DestroyNow();
        place->ModelNode->SetActive(false);
    }
    ResetNeedCure();
}

void Mercenary::DeleteMercendary(const ItemBase& merc) {
    if (const auto follower = FindEntity("Friends/" + std::to_string(merc.nUniqueID))) follower->DestroyNow();
    // The destroyed follower leaves the list because its reference has become empty. The sweep
    // relies on the destruction having happened at once.
    std::erase_if(Gamemanager::Instance()->listFriend, [](const auto& follower) { return !follower; });
}

void Mercenary::RecreateMerc() {
    // Followers already standing there mean that nothing has to be brought back; going on would
    // double the party.
    if (FindEntity("Friends")->ChildCount() > 0) return;
    for (const UIEnableMercList& place : UI_EnableMercList)
        if (place.Item) Spawn(place.Item);
}

// With nNumCanMerc 2, places 0 and 1 are open and 2 and 3 locked; place 0 is open whatever the
// number. The list must hold at least kPartySlots entries, as the index is not checked.
void Mercenary::SlotVisable() {
    for (int index = 0; index < kPartySlots; ++index) {
        UIEnableMercList& place = UI_EnableMercList[index];
        const bool locked = index > 0 && index >= Record().nNumCanMerc;
        if (locked) place.Item = nullptr;
        place.LockBtn->SetActive(locked);
        place.ModelNode->SetActive(!locked);
        place.Empty->SetActive(!locked && !place.Item);
    }
}

void Mercenary::SlotEnable(int nIndex) {
    UIEnableMercList& place = UI_EnableMercList.at(nIndex);
    place.Item = nullptr;
    place.ModelNode->SetActive(false);
    place.LockBtn->SetActive(false);
}

// A place is marked only if its mercenary has a follower in the level and has fallen. The seconds
// are written at the moment of the call and do not run on by themselves.
void Mercenary::ResetNeedCure() {
    for (const UIEnableMercList& place : UI_EnableMercList) {
        const bool fallen = FollowerOf(place.Item) && place.Item->IsFallen();
        place.NeedCure->SetActive(fallen);
        if (fallen) place.CureTime->SetText(std::to_string(place.Item->CureSecondsLeft()));
    }
    for (const auto& slot : UIMercSlotList) slot->ResetNeedCure();
}

// Without a follower in the level nothing is charged. Exactly kCurePrice is enough: 100 leaves 0,
// while 99 is refused.
void Mercenary::CureMerc(int nIndex) {
    const Ref<FriendBase> follower = FollowerOf(UI_EnableMercList.at(nIndex).Item);
    if (!follower) return;
    if (Record().nMoney < kCurePrice) return Tell("Message_NoGold");
    Record().nMoney -= kCurePrice;
    Gamemanager::Instance()->UpdateFotuneText();
    follower->Cure();
}

}  // namespace ember
