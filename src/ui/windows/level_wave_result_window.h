#pragma once

#include "ui/windows/result_window.h"

namespace ember {

// Ends an arena of the wave run: always three stars, and the gems found are paid again once per wave level.
class LevelWaveResultWindow : public ResultWindow {
public:
    void Open();
    void OpenWaveLeatherBoard();
    void ScoreReportAndShowLeatherBoard();

    Ref<ui::Text> Text_ClearBonusCon;

private:
    std::vector<Ref<ui::Text>> StagedTexts() const override;
};

}  // namespace ember
