#include "game/text/localizer.h"

#include "game/record/my_info.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "platform/scene/scenes.h"
#include "ui/windows/ui_option.h"

namespace ember {

Ref<Localizer> Localizer::Instance() {
    return FindSingleton<Localizer>();
}

void Localizer::SetLanguage(int language) {
    LocalizationText::SetLanguage(LanguageByNumber(language).code);
    if (MyInfo::Instance().currentCharInfo) {
        Record().nLanguage = language;
        MyInfo::Instance().Save_currentCharInfo();
    }
    Localize_AllTexts();
}

void Localizer::Localize_AllTexts() {
    Localize_Game();
    Localize_LodingScreen();
    Localize_Menu();
    Localize_Inven();
    Localize_Shop();
    Localize_Skill();
    Localize_Merc();
    Localize_Option();
}

void Localizer::Localize_Option() {
    Localize(LabelScreen::Name::Option);
    // The cloud copy's cool-down line is put together from several texts, so it is written anew.
    for (const Ref<UI_Option>& page : FindComponents<UI_Option>(true))
        if (page->IsActiveAndEnabled()) page->ResetLoadButton();
}

void Localizer::Localize(LabelScreen::Name screen) {
    for (const Ref<LocalizedLabel>& label : FindComponents<LocalizedLabel>(true)) {
        const Ref<LabelScreen> mark = label->GetEntity().GetInParents<LabelScreen>();
        if ((mark ? mark->screen : LabelScreen::Name::Game) == screen) label->Refresh();
    }
}

}  // namespace ember
