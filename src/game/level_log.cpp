/*
 * Keeps one preference per passed level, under the level's number, and sends events to the page
 * log. That entry silences later clears and attempts of the level, while clicks and purchases are
 * sent each time.
 */
#include "game/level_log.h"

#include "game/record/my_info.h"
#include "platform/storage/preferences.h"
#include "services/pay_and_ad_utils.h"

namespace ember {
namespace {

void Report(const std::string& from, const std::string& to) {
    SDKTool::PayAndAdUtils::Instance()->doSendPageLog(false, from, to, "1");
}

}  // namespace

int CurrentLevel() {
    // Whole division: 6 and 7 both give level 3.
    return Record().nCurrentFloor / 2;
}

bool LevelWasPassed(int level) {
    // Only the key's presence counts, not the text stored under it.
    return Preferences::Has(std::to_string(level));
}

void MarkLevelPassed(int level) {
    if (LevelWasPassed(level)) return;
    Preferences::SetString(std::to_string(level), "Pass");
    Report("SuccesLevel", std::to_string(level));
}

void LogFirstAttempt(const std::string& event, int level) {
    if (!LevelWasPassed(level)) Report(event, std::to_string(level));
}

void LogBuy(const std::string& what) {
    Report("Buy", what);
}

void LogClick(const std::string& what) {
    Report("Click", what);
}

}  // namespace ember
