/*
 * Switches the language during play and refreshes the scene's labels. SetLanguage loads the new
 * texts first, then stores the number in the record if there is one, and then rewrites labels and
 * windows, which read from the table just loaded.
 */
#include "game/text/localizer.h"

#include "game/record/my_info.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "platform/scene/scenes.h"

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
    LocalizedWindow::RewriteAll(Scenes::Everything());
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

// Each call goes through all labels, hidden ones too, and refreshes those whose mark among their
// parents names this screen. Unmarked labels go with Game.
void Localizer::Localize(LabelScreen::Name screen) {
    for (const Ref<LocalizedLabel>& label : FindComponents<LocalizedLabel>(true)) {
        const Ref<LabelScreen> mark = label->GetEntity().GetInParents<LabelScreen>();
        if ((mark ? mark->screen : LabelScreen::Name::Game) == screen) label->Refresh();
    }
}

}  // namespace ember
