#pragma once

#include <string>
#include <vector>

#include "items/item_widgets.h"
#include "platform/core/math.h"

namespace ember {

// A window of the guardian altar: for scrolls and gold it raises the level of all set weapons, or of all set armour.
class EnchantWindow : public Component {
public:
    struct Rules {
        bool weapons;
        int scrollId;
        std::vector<Vec2> positions;  // one for each scroll that it takes
        float secondsPerScroll;
        Vec2 dest;  // where the scrolls gather
        float progressPerSecond;
        float progressCap;
        float progressEnd;
        std::string notEnoughKey;
        std::string readyKey;
    };

    struct Scroll {
        Ref<ui::Image> image_Scroll;
        Ref<Entity> rct_Scroll;
        Ref<ui::KeyPlayer> Ani_Scroll;
        Ref<Entity> sound_Scroll;
    };

    void OnDisable() override;
    void Open();
    void GoInchant();
    static std::string GetThousandCommaText(int price);

    const Rules rules;
    std::vector<Scroll> scrolls;
    Ref<ui::Text> message, text_Price;
    Ref<ui::Button> button_GoEnchant, button_Cancel;
    Ref<Entity> effect_Inchant, MoveSound, MoveSound2;
    int nPrice = 0;

protected:
    explicit EnchantWindow(Rules windowRules) : rules(std::move(windowRules)) {}

private:
    int& SetLevel() const;
    Routine _GoInchant();
    void Gather(float fAccumeTime, size_t& moving);
    void Finish();
};

class Enchant_Weapon : public EnchantWindow {
public:
    Enchant_Weapon();
};

class Enchant_Armor : public EnchantWindow {
public:
    Enchant_Armor();
};

}  // namespace ember
