#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace ember {

namespace ui {
class Text;
}

// Keeps the text on the same entity at the wording of a key, or of whatever `compose` makes of the text table, so
// that it follows a change of language at once.
class LocalizedLabel : public Component {
public:
    // Sets every label under `root`, hidden ones too.
    static void RefreshAll(Entity& root);

    // Shows the key's text, after `prefix`, from now on.
    static LocalizedLabel& Follow(ui::Text& text, const std::string& key, std::string prefix = "");
    // Shows what `compose` returns from now on: for a text put together from several keys and figures.
    static LocalizedLabel& Follow(ui::Text& text, std::function<std::string()> compose);

    void Refresh();

    std::string key;
    std::string prefix;
    std::function<std::string()> compose;
};

// Says which screen the labels below it belong to. Labels under no such mark belong to Game.
class LabelScreen : public Component {
public:
    enum class Name { Game, Loading, Menu, Inven, Shop, Skill, Merc, Option };

    Name screen = Name::Game;
};

}  // namespace ember
