#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ember {

class ItemBase;

// Presents a newly hired mercenary.
class OpenMercWindow : public Component {
public:
    void Open(const std::shared_ptr<ItemBase>& merc);
};

}  // namespace ember
