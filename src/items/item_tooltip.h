#pragma once

#include <string>
#include <vector>

#include "items/item_rules.h"
#include "items/item_widgets.h"
#include "platform/core/color.h"

namespace ember {

struct TooltipLine {
    std::string text;
    Color color;
};

// The lines under an item's main value: enchantment, kind, unique effects, options, set bonuses.
std::vector<TooltipLine> ItemOptionLines(const ItemBase& item);

// Shows the lines in the first rows and hides the rest. Lines beyond the last row are left out.
void FillTooltipRows(const std::vector<Ref<ui::Text>>& rows, const std::vector<TooltipLine>& lines);

// The details of one item. A panel may lack any of its buttons, the protect mark and the arrows.
class uItemTooltip : public Component {
public:
    void Show(ItemPtr item, bool bShow);
    void SetContent(const ItemBase& item);
    void SetOption(const ItemBase& item);
    void UpdateProtectBT();
    void UpdateProtectImage();
    void UpdateArrow(const CompareArrows& arrows);
    void ShowRingButton(bool bLeftRing, bool bRightRing);
    void MovePorter();
    void MoveInven();
    static std::string GetTextbyRarity(eRarity rarity);
    static std::string GetTextbyItemtype(eItemType kind);

    Ref<ui::ScrollView> scrollbar;
    Ref<ui::Text> tooltipHeaderText, textRarityNType, ItemLevel;
    Ref<ui::Image> icon, RarityImage;
    Ref<Entity> Arrow_Root, ProtectImage;
    Ref<ui::Text> textDmgDef, textAbility, textWpnAtk, textWpnSpd;
    std::vector<Ref<ui::Text>> textOptions;
    Ref<Entity> EquipButton, SellButton, MovePorterButton, MoveInvenButton;
    Ref<ui::Button> ProtectButton;
    Ref<Entity> leftRingButton, rightRingButton;
    Ref<Entity> DelWindow;  // hidden with the panel
    ItemPtr Item;

protected:
    void OnCreate() override;

private:
    // The shown item's texts, in the language of the moment.
    void WriteTexts();
    void SetMainValue(const ItemBase& item);
    void SetDetailLines(const ItemBase& item);
};

}  // namespace ember
