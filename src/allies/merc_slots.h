#pragma once

#include <memory>
#include <string>

#include "allies/merc_grade.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

class ItemBase;
class uMercTooltip;

// A strip of stars, its children, of which a share is lit.
class StarStrip : public Component {
public:
    void SetFill(float fill);
};

// Shows one mercenary: its icon, its stars, and whether it has fallen.
class MercCell : public Component {
public:
    const std::shared_ptr<ItemBase>& GetItemInfo() const { return m_ItemInfo; }
    bool IsAssigned() const { return m_ItemInfo != nullptr; }
    // False, and nothing changes, for none.
    bool Assign(const std::shared_ptr<ItemBase>& itemInfo);
    void Unassign();
    void SetIcon(const std::string& icon);
    void ClearIcon() { SetIcon({}); }
    void SetStarGrade();
    void ResetNeedCure();

    Ref<ui::Image> iconGraphic;
    Ref<uMercTooltip> toolTip;
    Ref<Entity> StarGradeRoot;
    Ref<StarStrip> StarGradeImage;
    Ref<Entity> NeedCure;
    Ref<ui::Text> CureRemainTime;
    MercGrade grade = MercGrade::F;
    std::shared_ptr<ItemBase> m_ItemInfo;

private:
    virtual void ResetMarks() = 0;
};

// One mercenary in a list.
class UIMercSlot : public MercCell {
public:
    // These show and hide the mark of the party that the list serves.
    void EquipSlot();
    void UnEquipSlot();
    void ShowToolTip();
    void ShowToolTipWave();

    Ref<ui::Text> ButtonText;

private:
    void ResetMarks() override { UnEquipSlot(); }
};

// One place of the wave party.
class UIWaveMercSlot : public MercCell {
public:
    void ShowToolTip();
    void ShowMyMercList();

    Ref<Entity> AddButton;
    Ref<Entity> MyMercWindow;

private:
    void ResetMarks() override;
};

}  // namespace ember
