#pragma once

#include <string>

#include "items/item_widgets.h"

namespace ember {

// The counter of one currency on the play screen.
class UI_EatFotuneEffect : public Component {
public:
    // Does nothing while the counter is hidden.
    void Go_AniText(int nNumber);
    static std::string GetThousandCommaText(int number);

    Ref<ui::Image> icon;
    Ref<ui::Text> text;
};

}  // namespace ember
