#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_base.h"
#include "items/item_rules.h"
#include "items/item_widgets.h"
#include "items/weapon_tab.h"
#include "platform/core/decimal.h"

namespace ember {

class Disassemble;
class PorterBag;
class ScrollItemDisable;
class ScrollLevelUPItemDisable;
class UIEquipSlot;
class UIItemSlot;
class UIRelicSlot;
class uItemTooltip;
class uRelicTooltip;

// What the player carries and wears. The items belong to the record; the slots here only show them.
// Items are passed by value wherever the call may clear the slot or selection that the argument came from.
// Each group of operations below names the file that holds it.
class Inventory : public Component {
public:
    static constexpr int kBaseSlots = 35;
    static constexpr int kSlotsPerExpansion = 5;

    static Ref<Inventory> Instance();
    static std::string GetThousandCommaText(int data);
    static bool isSameWeaponType(eWeaponType a, eWeaponType b) { return ember::isSameWeaponType(a, b); }

    // inventory.cpp: the bag.
    void OnStart() override;
    void Init();
    // False when no slot is free. `bRegisterMyInfo` lists an item in the record, and saves after gold or gems.
    bool AddItem(ItemPtr addItem, bool bRegisterMyInfo);
    void DeleteItem(ItemPtr delItem);
    ItemPtr GetCanStackItem(int nItemID) const;
    bool UpdateStackUIItemSlot(ItemPtr item);
    Ref<UIItemSlot> GetItemSlot(const ItemPtr& item) const;
    Ref<UIRelicSlot> GetRelicSlot(const RelicBase* relic) const;
    int GetRemainingNumNoramlSlot() const;
    int GetRemainingNumCostumeSlot() const;
    void UpdateNumInventory();
    void UpdatePorterSlot();
    void BuyInventory();
    void SortInven();
    void RehearseIcons();
    static int EquipSort(const ItemBase& a, const ItemBase& b);

    // inventory_supplies.cpp: potions and revival stones.
    int GetNumRevivalStone() const;
    bool UseRevivalStone();
    bool UseHealingPosion();
    bool UseManaPosion();
    void UpdateHealingPosionCount();
    void UpdateManaPosionCount();
    void UpdatePosionInfo(const ItemBase& item);

    // inventory_equipment.cpp
    // The one way to ask what the hero wears. `weaponType` counts only for eEquipType_LHand.
    ItemPtr GetEquipItem(eEquipType equipType, eWeaponType weaponType = eWeaponType_NONE) const;
    Ref<UIEquipSlot> GetEquipSlot(eEquipType equipType) const;
    Ref<UIEquipSlot> GetEquipSlot(const ItemPtr& item) const;
    void EquipSeletedInvenItem(bool bSound);
    void UnEquipItem(ItemPtr item);
    void UnEquipSelectedItem();
    void EquipUIEquipSlot(const ItemPtr& item);
    void UnEquipUIEquipSlot(const ItemPtr& item);
    void WeaponTabEnabled(bool bEnable) { weaponTab.SetEnabled(bEnable); }
    static void PlayItemSound(const ItemBase& item);

    // inventory_trade.cpp: selling, protection and the porter's bag.
    void SelectedSellItem();
    // What selling the selected carried item would bring.
    SalePrice SelectedSalePrice() const;
    // Carried, not worn and not protected.
    bool CanPartWith(const ItemPtr& item) const;
    void PaySale(int gold, int gems);
    void SelectedProtectItem();
    void SelectedProtectEquipItem();
    bool isPorterItem(const ItemPtr& item) const;
    void MovePorter(ItemPtr item);
    void MoveInven(ItemPtr item);

    // inventory_screen.cpp: tooltips and slot marks.
    void Open();
    void Close();
    void OpenInvenItemTooltip(ItemPtr SelectedItem, bool onlyInvenShow);
    void OpenEquipItemTooltip(ItemPtr SelectedItem);
    void SelectEquipedLeftRing();
    void SelectEquipedRightRing();
    void OpenRelicTooltip(const RelicBase& relic);
    void CloseItemInfoTooltip();
    void UpdateItemSlot(const ItemPtr& item);
    void UpdateEquipSlot(const ItemPtr& item);
    void UpdateAllItemLevel();
    void falseNewImage();
    // The menu opens on the bag when something was picked up since it last closed, else where it was left.
    void ShowNewFinds();
    void SetDisassembleItem();
    void SetDisassembleItem(const ItemPtr& item);
    void SetCheckItem(const ItemPtr& item);
    void SetUnCheckItem(const ItemPtr& item);
    void SetUnCheckItemAll();
    void UnSetDisassembleItem();
    void SetUnPorterItem();

    // inventory_arrows.cpp: how carried items compare with worn ones.
    void UpdateItemArrow(eEquipType equipType);
    // Serves any item slot: the bag's, the porter's, the disassembly page's.
    void UpdateItemArrow(UIItemSlot& itemSlot) const;
    void _UpdatetemArrow(const ItemPtr& EquipItem, eItemType itemType, eWeaponType weaponType);
    void _UpdatetemArrow(const ItemPtr& EquipItem, const ItemPtr& InvenItem);

    // inventory_stats.cpp
    Decimal WeaponDPS() const;
    void UpdateStatInfomation();

    // inventory_toasts.cpp
    void ShowScrollItem(ItemPtr item);
    void ShowScrollLevelUPItem(ItemPtr item);

    // The pictures beside the names of dropped items.
    static constexpr std::string_view DropItem_Sword = "broadsword";
    static constexpr std::string_view DropItem_Gun = "revolver";
    static constexpr std::string_view DropItem_Magic = "wizard-staff";
    static constexpr std::string_view DropItem_Armor = "breastplate";
    static constexpr std::string_view DropItem_Leg = "leg-armor";
    static constexpr std::string_view DropItem_Helm = "visored-helm";
    static constexpr std::string_view DropItem_Hand = "gauntlet";
    static constexpr std::string_view DropItem_Belt = "belt";
    static constexpr std::string_view DropItem_Boots = "boots";
    static constexpr std::string_view DropItem_Amulet = "gem-pendant";
    static constexpr std::string_view DropItem_Ring = "diamond-ring";
    static constexpr std::string_view DropItem_Relic = "glowing-artifact";

    std::vector<Ref<UIEquipSlot>> UIEquipSlotList;
    std::vector<Ref<UIItemSlot>> UIItemSlotList;
    std::vector<Ref<UIRelicSlot>> UIRelicSlotList;
    std::vector<Ref<UIItemSlot>> UIAvatarSlotList;
    Ref<Entity> EquipGrid, ItemGrid, RelicGrid, AvatarGrid;
    Ref<ui::Toggle> MenuTab, ItemsTab;  // the menu's bag page, and the bag's own items

    Ref<uItemTooltip> InvenTooltip, EquipTooltip;
    Ref<uRelicTooltip> RelicTooltip;
    ItemPtr m_SelectedInvenItem, m_SelectedEquipItem;

    WeaponTab weaponTab;
    Ref<Disassemble> disassemble;
    bool bDisassembleMode = false;

    Ref<ScrollItemDisable> scrollItem;
    Ref<ScrollLevelUPItemDisable> scrollLevelUPItem;
    std::deque<ItemPtr> scroll_Items, scroll_LevelUPItems;
    bool bShowScrollItem = false;
    bool bShowScrollLevelUPItem = false;

    Ref<ui::Text> statText_DPS, statText_AttackSpeed, statText_CritRatio, statText_CritPower;
    Ref<ui::Text> statText_Def, statText_Avoid, statText_DmgDown, statText_AttackPower;
    Ref<Entity> expandButton;

    // Parts of other screens, each of which may be absent.
    Ref<ui::Text> textHealingPosionCount, textManaPosionCount;
    Ref<Entity> ShopInventoryPlusItem, ShopSquirrelItem;
    Ref<ui::Text> Shop_Ruby300, Shop_Ruby1100, Shop_Ruby6000, Shop_InvenPlus;
    Ref<PorterBag> porterBag;

private:
    void CollectSlots();
    bool AddCostume(const ItemPtr& item, bool bRegisterMyInfo);
    bool AddToBag(const ItemPtr& item, bool bRegisterMyInfo);
    void RefillBag(std::vector<ItemPtr> items);
    bool UseOne(eItemType kind);
    Ref<UIEquipSlot> FindEquipSlot(eEquipType equipType, eWeaponType weaponType) const;
    ItemPtr DisplacedBy(const ItemBase& item) const;
    ItemPtr WeakerRing() const;
    void Wear(const ItemPtr& item);
    void SwitchToRemainingWeapon() const;
    void RefreshStats();
    void RestoreSideMarks();
    void SelectWornRing(eEquipType side);
    template <class ToastType>
    Routine ShowQueue(Ref<ToastType> toast, std::deque<ItemPtr>* queue, bool* running);
};

}  // namespace ember
