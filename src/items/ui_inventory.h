#pragma once

#include "platform/scene/component.h"

namespace ember {

// On the inventory's page: tells the inventory when the page is shown and hidden.
class UI_Inventory : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
