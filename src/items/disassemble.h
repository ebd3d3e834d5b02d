#pragma once

#include <vector>

#include "items/item_kinds.h"
#include "items/item_rules.h"
#include "items/item_widgets.h"

namespace ember {

class UIDisaseembleSlot;
class UIItemSlot;

// The inventory's page that gathers items into a list, then sells them all or breaks them down into smelt stones.
class Disassemble : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleRare(bool on);
    void ToggleEpic(bool on);
    void ToggleLegend(bool on);
    void ToggleSet(bool on);
    void Cancel();

    void AssignItem();
    bool InsertUIItemSlot(const ItemPtr& item);
    void DeleteUIItemSlot(ItemPtr item);
    void UpdateItemArrow(UIItemSlot& slot);
    // Greys the bag's slots that cannot be listed and checks those that are.
    void MarkListedItems();
    // What selling every listed item would bring.
    SalePrice ListedSalePrice() const;
    void ExcuteSell();
    void ExecuteDisassemble();

    std::vector<Ref<UIDisaseembleSlot>> UIItemSlotList;
    Ref<Entity> ItemGrid;
    Ref<ui::Toggle> Toggle_Rare, Toggle_Epic, Toggle_Legend, Toggle_Set;
    Ref<ui::Button> CancelButton;
    // Greyed while they could do nothing: Sell with nothing listed, Salvage with nothing that breaks into stones.
    Ref<ui::Button> SellButton, DisassembleButton;
    Ref<ui::ScrollView> ListView;

private:
    void SetSwitch(bool& saved, bool on, eRarity rarity);
    bool PutInFirstFreeSlot(const ItemPtr& item);
    std::vector<ItemPtr> ListedItems() const;
    void FinishAction();
    void ShowWhatCanBeDone();

    // What the player took off the list by hand since the page opened: refilling it after a sale or a salvage, or
    // for another rarity's switch, leaves these off, so that the next Enter never sells what was just kept.
    std::vector<ItemPtr> m_KeptBack;
};

}  // namespace ember
