#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// What the floor's and the wave run's results share: the staged reveal, the closing and the leaderboard's sign-in.
// Time keeps running under a result window, and its waits are in game time.
class ResultWindow : public Component {
public:
    void Close();

    Ref<Entity> ParentNode;
    Ref<Entity> ItemNameNode;
    Ref<ui::Tween> tween;
    Ref<ui::Button> LeaderBoardButton, NextLevelButton, FloorSelectButton, RetryButton;
    std::vector<Ref<ui::Button>> otherButtons;  // answer only while the four above do
    std::array<Ref<ui::KeyPlayer>, 3> Star;
    Ref<ui::Text> Text_Floor, Text_ClearTime, Text_Gold, Text_SP, Text_RWSP, Text_ClearBonus;
    int nNumStar = 0;

protected:
    // The figures that appear one after another, in that order.
    virtual std::vector<Ref<ui::Text>> StagedTexts() const = 0;

    // Fills in what both windows show and starts the reveal.
    void Present(bool canRetry);

    void AfterSignIn(std::function<void()> next);
    static void ReportAndShow(std::int64_t score, const std::string& leaderboardId);

private:
    Routine OpenProcess();
    Routine CloseProcess();
    void EnableButtons(bool enabled);
};

}  // namespace ember
