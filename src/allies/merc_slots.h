#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class ItemBase;

// One mercenary in a list.
class UIMercSlot : public Component {
public:
    const std::shared_ptr<ItemBase>& GetItemInfo() const { return m_ItemInfo; }
    bool IsAssigned() const { return m_ItemInfo != nullptr; }
    bool Assign(const std::shared_ptr<ItemBase>& itemInfo);
    void Unassign();
    void EquipSlot();

    std::shared_ptr<ItemBase> m_ItemInfo;
};

// One place of the wave party.
class UIWaveMercSlot : public Component {
public:
    bool Assign(const std::shared_ptr<ItemBase>& itemInfo);
    void Unassign();
};

}  // namespace ember
