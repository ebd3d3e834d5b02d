#pragma once

#include "items/item_base.h"
#include "items/item_rules.h"
#include "items/item_widgets.h"
#include "platform/ui/signal.h"
#include "platform/ui/slot.h"

// A slot's marks are children found by name; a mark whose child is missing is skipped.
namespace ember {

class Disassemble;

class UISlotBase : public ui::Slot {
public:
    // The empty name hides the icon.
    void SetIcon(const std::string& picture);
    virtual void Unassign() { SetIcon(""); }
};

enum class UIItemSlot_Group { None, Inventory };

// A cell of the bag or the wardrobe.
class UIItemSlot : public UISlotBase {
public:
    bool IsAssigned() const override { return m_ItemInfo != nullptr; }
    void OnTap() override;
    bool Assign(ItemPtr item);
    void Unassign() override;

    void UpdateItemLevel();
    void UpdateStackInfo();
    void UpdateProtectImage();
    void UpdateNewImage();
    void UpdateEquipImage();
    void UpdateArrow(const CompareArrows& arrows);
    void SetDisabled(bool bDisable);
    void SetCehcked(bool bCheck);

    UIItemSlot_Group m_SlotGroup = UIItemSlot_Group::None;
    int m_ID = 0;
    ItemPtr m_ItemInfo;
    ui::Signal<UIItemSlot&> onAssign, onUnassign;
};

class UIPorterSlot : public UIItemSlot {
public:
    void OnTap() override;
};

class UIDisaseembleSlot : public UIItemSlot {
public:
    void OnTap() override;

    Ref<Disassemble> disassemble;
};

class UIEquipSlot : public UISlotBase {
public:
    bool IsAssigned() const override { return m_ItemInfo != nullptr; }
    void OnTap() override;
    bool CheckEquipType(const ItemBase& info) const;
    bool Assign(ItemPtr item);
    void Unassign() override;
    void UpdateItemLevel();
    void UpdateProtectImage();

    eEquipType m_EquipType = eEquipType_None;
    eWeaponType m_WeaponType = eWeaponType_NONE;
    Ref<Entity> BackgroundIcon;
    ItemPtr m_ItemInfo;
    ui::Signal<UIEquipSlot&> onAssign, onUnassign;

private:
    void RefreshLook();
};

class UIRelicSlot : public UISlotBase {
public:
    bool IsAssigned() const override { return m_RelicInfo != nullptr; }
    void OnTap() override;
    bool Assign(const RelicBase* relic);
    void Unassign() override;
    void UpdateStackInfo();

    const RelicBase* m_RelicInfo = nullptr;  // in the record's RelicList
    ui::Signal<UIRelicSlot&> onAssign, onUnassign;
};

// Shows the matching ones of the four arrows under `arrowRoot`, a slot's or a tooltip's.
void ShowCompareArrows(Entity& arrowRoot, const CompareArrows& arrows);

}  // namespace ember
