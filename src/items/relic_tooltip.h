#pragma once

#include <vector>

#include "items/item_widgets.h"

namespace ember {

struct RelicBase;

// The details of one kind of relic: how many were collected, their bonus and the three milestones.
class uRelicTooltip : public Component {
public:
    void Show(const RelicBase* relic, bool bShow);
    void SetContent(const RelicBase& relic);
    void SetOption(const RelicBase& relic);

    Ref<ui::ScrollView> Optionscrollbar;
    Ref<ui::Text> tooltipHeaderText, RelicText, strReiteration, strItemContent;
    Ref<ui::Image> icon;
    std::vector<Ref<ui::Text>> textOptions;
    const RelicBase* relicItem = nullptr;

protected:
    void OnCreate() override;

private:
    void WriteTexts(const RelicBase& relic);
};

}  // namespace ember
