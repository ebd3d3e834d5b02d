#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class ItemBase;
class UIPorterSlot;

// The porter's page of the inventory screen. Its items are the record's `MyPorterBagList`.
class PorterBag : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool AddItem(const std::shared_ptr<ItemBase>& item);  // false when every slot is taken
    void DelItem(const std::shared_ptr<ItemBase>& item);
    void Cancel();
    void UpdateItemLevel();
    void UpdateItemArrows();  // against what the hero now wears
    void UpdateProtectImage(const std::shared_ptr<ItemBase>& item);

    Ref<ui::ScrollView> ListView;
    Ref<Entity> ItemGrid;  // the list's content
    Ref<ui::Button> CancelButton;
    bool bChange = false;  // the record is saved when the page closes

private:
    void Init();
    void AssignItems();
    bool InsertUIItemSlot(const std::shared_ptr<ItemBase>& item);
    Ref<UIPorterSlot> SlotHolding(const std::shared_ptr<ItemBase>& item) const;

    std::vector<Ref<UIPorterSlot>> UIItemSlotList;
};

}  // namespace ember
