#include "allies/open_merc_window.h"

#include "allies/merc_tooltip.h"
#include "items/inventory.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ember {

void OpenMercWindow::Open(const ItemPtr& merc) {
    Item = merc;
    contentWindow->Show(merc, true, nullptr);
    GetEntity().SetActive(true);
}

void OpenMercWindow::Close() {
    Inventory::Instance()->ShowScrollItem(Item);
    contentWindow->Hide();
    GetEntity().SetActive(false);
}

// One swell and fade, on real time because the shop has stopped the game clock.
Routine OpenMercWindow::StartShow() {
    for (float elapsed = 0; elapsed < 1; elapsed += Time::RealDelta()) {
        BackRay->color = Lerp(InitBackColor, DestBackColor, PingPong(2 * elapsed, 1));
        co_await NextFrame();
    }
    BackRay->color = InitBackColor;
}

}  // namespace ember
