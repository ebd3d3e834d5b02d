#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/forward.h"

namespace ember {

// Lists the levels that the player may start from. Activating its object opens it and stops play.
class LevelSelector : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { DestroyLevels(); }

    // Leaves play stopped: the level build takes over.
    void ClickLevel(const std::string& strFloor);
    void Close();
    // For the keys: moves the mark that many floors deeper, or back. Enter takes the marked floor.
    void StepMark(int floors);

    Ref<Entity> Grid;
    // With the children "Text" and "Bt", and under "Bt" the hidden "Marked" and the key cap "Key".
    Template ElemPrefab;
    Ref<ui::ScrollView> scrollbar;
    int nMaxDownFloor = 0;  // the width of the listed band, in stored floors
    Color currentFloorColor{1, 0.5f, 0, 1};

private:
    Routine CreateLevels();
    void DestroyLevels();
    void Mark(Entity& entry);
    // Scrolls the marked floor into view when it is out of it.
    void RevealMark();

    Ref<Entity> marked;
};

}  // namespace ember
