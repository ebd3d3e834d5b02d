#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

// Marks as sold out the shop's entries for every kind of mercenary that is already hired.
class MercenaryShop : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { MarkSoldOut(); }
    // Also when a hire has been presented, since the page stays open beneath.
    void MarkSoldOut();

    Ref<Entity> ItemRoot;  // Each child is named by the item id of the kind that it sells.

private:
    std::vector<Ref<Entity>> listMercShop;
};

}  // namespace ember
