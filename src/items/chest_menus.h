/*
 * Declares the menus that let the player accept or decline a treasure chest, each holding a
 * reference to its chest from the time it is enabled.
 */
#pragma once

#include "items/item_widgets.h"

namespace ember {

class TreasureBox;

// Offers the floor's epic chest for a video.
class UI_EpicTreasureBox : public Component {
public:
    void OnEnable() override;
    void Accept();
    void Decline();
    // A false result leaves the chest untouched.
    void EpicTreasureBoxCall(bool result);

    Ref<ui::Button> OkButton, CancelButton;
    Ref<TreasureBox> EpicBox;
};

class UI_LargeTreasureBox : public Component {
public:
    void OnEnable() override;
    void Accept();
    void Decline();

    Ref<ui::Button> OkButton, CancelButton;

private:
    Ref<TreasureBox> chest;
};

}  // namespace ember
