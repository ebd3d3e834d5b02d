#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class FriendBase;
class ItemBase;
class UIMercSlot;

// The roster of hired mercenaries and the dungeon party. The items belong to the record.
class Mercenary : public Component {
public:
    static constexpr int kPartySlots = 4;
    static constexpr int kCurePrice = 100;
    static constexpr float kPreviewScale = 80;
    // Appended to a kind's template path: only its model, for a party slot.
    static constexpr char kPreviewSuffix[] = "_Preview";

    // One party slot.
    struct UIEnableMercList {
        std::shared_ptr<ItemBase> Item;
        Ref<Entity> ModelNode, LockBtn, NeedCure;
        Ref<ui::Text> CureTime;
        Ref<Entity> Empty;
    };

    static Ref<Mercenary> Instance();
    // The follower of that item under `parent`, named by its number and bound to it; none when its kind has no
    // template. Both parties are spawned by this.
    static Ref<FriendBase> SpawnFollower(const std::shared_ptr<ItemBase>& merc, Entity& parent);
    // The follower in this level that walks for that item, of either party; none when it is not in this level.
    static Ref<FriendBase> FollowerOf(const std::shared_ptr<ItemBase>& merc);

    void Init();
    // With `bSave` it is newly hired: numbered, listed in the record and saved.
    void AddItem(const std::shared_ptr<ItemBase>& addItem, bool bSave);
    void RemoveItem(std::shared_ptr<ItemBase> removeItem);
    int GetRemainingNumNoramlSlot() const;
    // Joins the dungeon party, or leaves it.
    void EquipMerc(const std::shared_ptr<ItemBase>& item);
    void CureMerc(int nIndex);
    void ResetNeedCure();
    void SlotVisable();
    // Only takes the lock's picture off. Bound to no control.
    void SlotEnable(int nIndex);
    // Brings the dungeon party back after a wave run.
    void RecreateMerc();

    Ref<Entity> ItemGrid, EnableMercList;

private:
    void Reset();
    bool InsertUIItemSlot(const std::shared_ptr<ItemBase>& item);
    bool DeleteUIItemSlot(const std::shared_ptr<ItemBase>& item);
    Ref<UIMercSlot> FindSlot(const std::shared_ptr<ItemBase>& item) const;
    UIEnableMercList* FindEquipedMerc(const std::shared_ptr<ItemBase>& merc);
    void EquipMerc(UIMercSlot& slot, bool bInit);
    void UnEquip(UIMercSlot& slot);
    Ref<FriendBase> CreateMercendary(const std::shared_ptr<ItemBase>& merc);
    void DeleteMercendary(const ItemBase& merc);

    std::vector<Ref<UIMercSlot>> UIMercSlotList;
    std::vector<UIEnableMercList> UI_EnableMercList;
};

// On the roster's page: the marks of the fallen are brought up to date whenever it is shown.
class UI_Mercenary : public Component {
public:
    void OnEnable() override { Mercenary::Instance()->ResetNeedCure(); }
};

}  // namespace ember
