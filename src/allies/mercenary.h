#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class ItemBase;

// The roster of hired mercenaries and the dungeon party.
class Mercenary : public Component {
public:
    static Ref<Mercenary> Instance();

    void Init();
    void AddItem(const std::shared_ptr<ItemBase>& addItem, bool bSave);
    void SlotVisable();
    void RecreateMerc();
    void ResetNeedCure();
    int GetRemainingNumNoramlSlot() const;
};

}  // namespace ember
