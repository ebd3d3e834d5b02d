#pragma once

#include "ui/windows/result_window.h"

namespace ember {

// Ends a level: rates it with up to three stars and pays the bonus into the record, without saving.
class LevelResultWindow : public ResultWindow {
public:
    void Open();
    int CalcNumStar(int nCanClearTime_Sec, int nTimeLeft_Sec) const;
    void OpenLeatherBoard();
    void ScoreReportAndShowLeatherBoard();
    void debug_GetScore();

    Ref<ui::Text> Text_RWGold, Text_ClearSP;

private:
    std::vector<Ref<ui::Text>> StagedTexts() const override;
};

}  // namespace ember
