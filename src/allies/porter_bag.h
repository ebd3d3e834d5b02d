#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class ItemBase;

// The porter's page of the inventory screen.
class PorterBag : public Component {
public:
    bool AddItem(const std::shared_ptr<ItemBase>& item);  // false when every slot is taken
    void DelItem(const std::shared_ptr<ItemBase>& item);
    void Cancel();
    void UpdateItemLevel();
    void UpdateProtectImage(const std::shared_ptr<ItemBase>& item);

    bool bChange = false;  // the record is saved when the page closes
};

}  // namespace ember
