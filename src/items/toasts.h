#pragma once

#include <string>

#include "items/item_kinds.h"
#include "items/item_widgets.h"
#include "items/stat_up_element.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"

namespace ember {

class SoundSource;

// A banner that opens when it is activated, stays a while, folds up and deactivates itself, all in real time.
class Toast : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

    float DisableTime = 1.2f;
    Curve ShowScaleCurve, HideScaleCurve;
    // What the banner says: kept at its own size while the banner unrolls and folds up about it, so that it is cut off
    // at the banner's edge rather than squeezed.
    Ref<Entity> content;
    // While held it stands still, opened or folded as far as it was, and goes on once let go.
    bool held = false;

protected:
    // `axis` is the one that it opens along: 0 width, 1 height.
    Toast(int axis, float opensPerSecond) : openingAxis(axis), openingRate(opensPerSecond) {}

private:
    void Apply();

    int openingAxis;
    float openingRate;
    float timer = 0;
    float fShowTimer = 0;
    bool bEndShow = false;
    Vec3 scale{1};
};

// Names what the player has just obtained.
class ScrollItemDisable : public Toast {
public:
    ScrollItemDisable() : Toast(0, 2) {}
    void Show(const ItemBase& item);

    Ref<ui::Image> icon, rarity;
    Ref<ui::Text> Stack, ItemName;
    std::string goldSprite = "gold", sapaSprite = "gem", rubySprite = "ruby";
};

// Shows an item that has gained a level.
class ScrollLevelUPItemDisable : public Toast {
public:
    ScrollLevelUPItemDisable() : Toast(0, 2) {}
    void Show(const ItemBase& item);

    Ref<ui::Image> icon;
};

// Counts up one gain of the hero's level-up.
class ScrollStatUpDisable : public Toast {
public:
    ScrollStatUpDisable() : Toast(1, 4) {}
    // Starts the count; the toast must be active.
    void Show(const StatUpElement& elem);

    Ref<ui::Text> ScrollText;
    Ref<SoundSource> Score_Up;

private:
    Routine CountUp(StatUpElement elem);
    void ShowGain(const std::string& number);

    StatUpElement shown;
    std::string shownNumber;
};

}  // namespace ember
