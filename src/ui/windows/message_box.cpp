#include "ui/windows/message_box.h"

#include "game/text/localization_text.h"
#include "game/text/number_text.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {

void UIMessageBox::OnDisable() {
    for (const auto& panel : {notice_Root, ShopBuy_Root})
        if (panel) panel->SetActive(false);
}

void UIMessageBox::Open_Notice(const std::string& titleKey, const std::string& contentKey) {
    Open_Background();
    notice_Title->SetText(LocalizationText::GetText(titleKey));
    notice_Content->SetText(LocalizationText::GetText(contentKey));
    notice_OK->SetText(LocalizationText::GetText("OK"));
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
    warningLoad_Title->SetText(LocalizationText::GetText("Notice"));
    warningLoad_Content->SetText(LocalizationText::GetText("Load_Content"));
    warningLoad_Cancel->SetText(LocalizationText::GetText("Notice_Cancel"));
    warningLoad_OK->SetText(LocalizationText::GetText("OK"));
    warningLoad_Root->SetActive(true);
}

void UIMessageBox::Close_warningLoad() {
    warningLoad_Root->SetActive(false);
    Close_Background();
}

std::string UIMessageBox::GetThousandCommaText(int value) {
    return value == 0 ? "0" : ThousandCommaText(value) + " ";
}

}  // namespace ember
