/*
 * Keeps the hired item while its window is open, and pulses a background colour once at each
 * enabling.
 */
#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class ItemBase;
class uMercTooltip;

// Presents a newly hired mercenary.
class OpenMercWindow : public Component {
public:
    void Open(const std::shared_ptr<ItemBase>& merc);
    void Close();
    void OnEnable() override { Start(StartShow()); }

    Ref<uMercTooltip> contentWindow;
    Ref<ui::Image> BackRay;
    // The pulse starts and ends here, reaching DestBackColor after half a second.
    Color InitBackColor{0.1f, 0.1f, 0.1f, 1};
    Color DestBackColor{1, 0.64f, 0.41f, 1};

private:
    Routine StartShow();

    // Kept so that Close can show this same item in the inventory.
    std::shared_ptr<ItemBase> Item;
};

}  // namespace ember
