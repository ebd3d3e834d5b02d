#pragma once

#include "game/text/localized_label.h"

namespace ember {

// Sets the scene's fixed labels from their keys, screen by screen, and switches the language.
class Localizer : public Component {
public:
    static Ref<Localizer> Instance();

    // `language` is the system's number for it, as the record stores it.
    void SetLanguage(int language);

    void Localize_AllTexts();
    void Localize_Game() { Localize(LabelScreen::Name::Game); }
    void Localize_LodingScreen() { Localize(LabelScreen::Name::Loading); }
    void Localize_Menu() { Localize(LabelScreen::Name::Menu); }
    void Localize_Inven() { Localize(LabelScreen::Name::Inven); }
    void Localize_Shop() { Localize(LabelScreen::Name::Shop); }
    void Localize_Skill() { Localize(LabelScreen::Name::Skill); }
    void Localize_Merc() { Localize(LabelScreen::Name::Merc); }
    void Localize_Option();

private:
    void Localize(LabelScreen::Name screen);
};

}  // namespace ember
