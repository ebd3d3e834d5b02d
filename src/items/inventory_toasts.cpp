/*
 * Shows items as toasts, one at a time, from two queues with a toast and a running flag each.
 */
#include "items/inventory.h"
#include "items/toasts.h"
#include "platform/scene/entity.h"

namespace ember {

// The queue may be emptied from outside at any time.
template <class ToastType>
Routine Inventory::ShowQueue(Ref<ToastType> toast, std::deque<ItemPtr>* queue, bool* running) {
    *running = true;
    // Asked again after each toast, so items queued meanwhile are shown too.
    while (!queue->empty()) {
        toast->GetEntity().SetActive(true);
        toast->Show(*queue->front());
        // Popped before the wait, because the front may be gone after it.
        queue->pop_front();
        while (toast->GetEntity().IsActiveSelf()) co_await NextFrame();
    }
    *running = false;
}

void Inventory::ShowScrollItem(ItemPtr item) {
    scroll_Items.push_back(std::move(item));
    if (!bShowScrollItem) Start(ShowQueue(scrollItem, &scroll_Items, &bShowScrollItem));
}

void Inventory::ShowScrollLevelUPItem(ItemPtr item) {
    scroll_LevelUPItems.push_back(std::move(item));
    if (!bShowScrollLevelUPItem) Start(ShowQueue(scrollLevelUPItem, &scroll_LevelUPItems, &bShowScrollLevelUPItem));
}

}  // namespace ember
