/*
 * Shows one item at a time with a pulsing background; Open queues an item while another is up, and
 * Close moves on to the next or hides the window.
 */
#include "items/open_item_window.h"

#include "items/inventory.h"
#include "items/item_tooltip.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ember {

void OpenItemWindow::OnEnable() {
    BackRay->color = InitBackColor;
    Start(StartShow());
}

void OpenItemWindow::Open(ItemPtr item) {
    if (GetEntity().IsActiveSelf() && Item) return waiting.push_back(std::move(item));
    Present(std::move(item));
    GetEntity().SetActive(true);
}

void OpenItemWindow::Close() {
    if (Item) Inventory::Instance()->ShowScrollItem(Item);
    if (!waiting.empty()) {
        Present(std::move(waiting.front()));
        waiting.pop_front();
        // The window stays active between items, so activation cannot restart the pulse: the old
        // one is stopped and OnEnable is called by hand.
        StopAllRoutines();
        return OnEnable();
    }
    Item = nullptr;
    contentWindow->Show(nullptr, false);
    GetEntity().SetActive(false);
}

void OpenItemWindow::Present(ItemPtr item) {
    Item = std::move(item);
    contentWindow->Show(Item, true);
}

// Half a second up to the peak, and half a second back.
Routine OpenItemWindow::StartShow() {
    for (float time = 0; time < 1; time += Time::RealDelta()) {
        // PingPong folds the doubled time: 0.25 and 0.75 both give 0.5.
        BackRay->color = Lerp(InitBackColor, DestBackColor, PingPong(2 * time, 1));
        co_await NextFrame();
    }
    BackRay->color = InitBackColor;
}

}  // namespace ember
