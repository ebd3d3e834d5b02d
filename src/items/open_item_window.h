#pragma once

#include <deque>

#include "items/item_kinds.h"
#include "items/item_widgets.h"
#include "platform/core/color.h"

namespace ember {

class uItemTooltip;

// Presents an item that the player was given outside play. The caller has already added it to the inventory. Items
// given while one is shown (goods paid for before a restart are credited together) wait their turn.
class OpenItemWindow : public Component {
public:
    void OnEnable() override;
    void Open(ItemPtr item);
    void Close();

    Ref<uItemTooltip> contentWindow;
    Ref<ui::Image> BackRay;
    Color InitBackColor{0.1f, 0.1f, 0.1f, 1};
    Color DestBackColor{1, 0.64f, 0.41f, 1};
    ItemPtr Item;

private:
    void Present(ItemPtr item);
    Routine StartShow();

    std::deque<ItemPtr> waiting;
};

}  // namespace ember
