/*
 * Ends a purchase held in `TempItem`, which must be set and already added to its owner, since the
 * save comes before the window opens.
 */
#include "allies/open_merc_window.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "items/item_base.h"
#include "items/open_item_window.h"
#include "ui/windows/message_box.h"

namespace ember {

void UIMessageBox::SaveCloud() {
    PlayUISound("BuyItem");
    MyInfo::Instance().Save_currentCharInfo();
    if (TempItem->ItemType == eItemType_Mercenary)
        openMercWindow->Open(TempItem);
    else
        openItemWindow->Open(TempItem);
}

}  // namespace ember
