#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ember {

// Keeps the text on the same entity at the wording of a key.
class LocalizedLabel : public Component {
public:
    // Sets every label under `root`, hidden ones too.
    static void RefreshAll(Entity& root);

    void Refresh();

    std::string key;
    std::string prefix;
};

// Says which screen the labels below it belong to. Labels under no such mark belong to Game.
class LabelScreen : public Component {
public:
    enum class Name { Game, Loading, Menu, Inven, Shop, Skill, Merc, Option };

    Name screen = Name::Game;
};

}  // namespace ember
