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

// For the texts that a window puts together as it opens (an item's kind and options, a skill's figures, a price
// line), which no key alone follows: `rewrite` writes them again after a change of language, at once where the
// window shows, and as it next comes up where it was hidden, so that no text of the old language outlives a change.
// `rewrite` writes texts only: no sound, no animation, no scrolling, and nothing the record keeps.
class LocalizedWindow : public Component {
public:
    static LocalizedWindow& Follow(Entity& window, std::function<void()> rewrite);
    // After a change of language: every window under `root` that shows is rewritten now, the others when they show.
    static void RewriteAll(Entity& root);

    std::function<void()> rewrite;

protected:
    void OnEnable() override;

private:
    void Rewrite();

    std::string writtenIn;  // The language of the last writing.
};

// Says which screen the labels below it belong to. Labels under no such mark belong to Game.
class LabelScreen : public Component {
public:
    enum class Name { Game, Loading, Menu, Inven, Shop, Skill, Merc, Option };

    Name screen = Name::Game;
};

}  // namespace ember
