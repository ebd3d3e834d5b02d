#include "game/text/localized_label.h"

#include "game/text/localization_text.h"
#include "platform/ui/text.h"

namespace ember {

void LocalizedLabel::RefreshAll(Entity& root) {
    for (const Ref<LocalizedLabel>& label : root.GetAllInChildren<LocalizedLabel>(true)) label->Refresh();
}

void LocalizedLabel::Refresh() {
    Sibling<ui::Text>()->SetText(prefix + LocalizationText::GetText(key));
}

}  // namespace ember
