/*
 * Touching a chest opens it at once, except the large and epic kinds, which show a menu first.
 * Open() sets the loot, marks the chest spent and starts the routines that throw the pieces.
 * `isOpen` is set before the loot falls, so a second touch finds the chest spent.
 */
#pragma once

#include <vector>

#include "items/item_kinds.h"
#include "items/treasure_class.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

class MeshRenderer;

// A chest. Its templates are "Item/chest_Small", "Item/chest_Medium" and "Item/chest_Epic".
class TreasureBox : public Component {
public:
    // The values index the tables in SetLoot(), so both must keep the same order.
    enum class eBoxType { Box_Small, Box_Medium, Box_Large, Box_Epic, Box_Wave };
    using enum eBoxType;

    void OnStart() override;
    void OnDisable() override { HideMenu(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Does nothing on a spent chest.
    void Open();
    Routine Open2();
    // Spends the chest without loot.
    void Close();
    void Hit();
    void ViewVideo();

    bool AsksFirst() const { return boxType == Box_Large || boxType == Box_Epic; }

    eBoxType boxType = Box_Small;
    Ref<Entity> HitPosition;
    Ref<Entity> Effect_Open, Effect_Aura, Sound_Open;
    std::vector<Ref<MeshRenderer>> Renderers;
    Ref<Entity> UI_ChestMenu;
    int nHP = 0;
    bool isOpen = false;
    TreasureClass TC;
    // For a wave chest 8 and one more per ten floors, up to 25: floor 50 gives 13.
    int nNumTCPick = 0;
    Vec3 dir{0};

private:
    void SetLoot();
    void HideMenu();
    Routine DropItem();
    Routine DropFortune(ItemPtr fortune);
    Routine DropFortune();
    Routine Shake();
};

}  // namespace ember
