#pragma once

#include <array>
#include <string>

#include "game/record/boost_element.h"
#include "items/item_widgets.h"
#include "platform/core/curve.h"

namespace ember {

// Runs the record's timed boosts down while a level is played, and shows them.
class BoostManager : public Component {
public:
    // Where one kind of boost shows; any of it may be absent.
    struct Display {
        Ref<Entity> MainUI_Image;
        Ref<ui::Text> MainUI_Text;
        // On its tile of the loading screen.
        Ref<Entity> SelectImage;
        Ref<ui::Text> RemainTimeText;
    };

    static Ref<BoostManager> Instance();

    void OnStart() override;

    // These two only read the record, so they also answer outside the game scene.
    static bool isBoost(BoostType type) { return GetBoostElem(type) != nullptr; }
    static BoostElement* GetBoostElem(BoostType type);

    void AddBoost(BoostType type, float fRemainTime);
    void AddRandomBoost();
    Routine IAddRandomBoost();
    void _AddRandomBoost();
    static BoostType GetRandomBoost();

    void StartLoadingScreen();
    void EndLoadingScreen();
    void OpenBoostShop();
    void ShowBuyButton(bool bShow);
    void ShowFreeBoost(bool show);

    void ShowMainUI(const BoostElement& element, bool show);
    void UpdateMainUIMinute(const BoostElement& element);
    void UI_UpdateMyBoost();
    static std::string Gethms(int seconds);
    static void MessageStartBoost(BoostType type);
    static void MessageEndBoost(BoostType type);

    Display& DisplayOf(BoostType type) { return displays.at(static_cast<size_t>(type)); }

    bool bPause = true;
    Ref<Entity> BuyBoosterBtn;
    Ref<Entity> RandomBooster;
    Curve RandomBoosterScaleCurve;
    int nShowRandomBoosterGapSec = 210;
    // Tabs exclude their siblings, so switching these two on is all that reaches the boost offers.
    Ref<ui::Toggle> Head_Shop, Shop_Cosume;

private:
    Routine process();
    void Tick();
    Routine _ShowFreeBoost();

    std::array<Display, 6> displays;
};

}  // namespace ember
