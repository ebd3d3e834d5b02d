/*
 * Runs the notice and the load warning, two panels on one shared host object. Opening activates
 * the host, binds the labels to their text keys and shows the panel; closing hides the panel and
 * then the host.
 */
#include "ui/windows/message_box.h"

#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "game/text/number_text.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

void UIMessageBox::OnDisable() {
    // A panel left active would come back with the next dialog, since opening any of them
    // activates the host they share.
    for (const auto& panel : {notice_Root, ShopBuy_Root})
        if (panel) panel->SetActive(false);
}

void UIMessageBox::Open_Notice(const std::string& titleKey, const std::string& contentKey) {
    Open_Background();
    LocalizedLabel::Follow(*notice_Title, titleKey);
    LocalizedLabel::Follow(*notice_Content, contentKey);
    LocalizedLabel::Follow(*notice_OK, "OK");
    notice_Root->SetActive(true);
}

void UIMessageBox::Close_Notice() {
    notice_Root->SetActive(false);
    Close_Background();
}

void UIMessageBox::Open_Background() {
    GetEntity().SetActive(true);
}

void UIMessageBox::Close_Background() {
    GetEntity().SetActive(false);
}

void UIMessageBox::Open_warningLoad() {
    Open_Background();
    LocalizedLabel::Follow(*warningLoad_Title, "Notice");
    LocalizedLabel::Follow(*warningLoad_Content, "Load_Content");
    LocalizedLabel::Follow(*warningLoad_Cancel, "Notice_Cancel");
    LocalizedLabel::Follow(*warningLoad_OK, "OK");
    warningLoad_Root->SetActive(true);
}

void UIMessageBox::Close_warningLoad() {
    warningLoad_Root->SetActive(false);
    Close_Background();
}

std::string UIMessageBox::GetThousandCommaText(int value) {
    // A non-zero amount gets a trailing space after the formatted number; zero gets neither the
    // formatting nor the space.
    return value == 0 ? "0" : ThousandCommaText(value) + " ";
}

}  // namespace ember
