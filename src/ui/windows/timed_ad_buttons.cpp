#include "ui/windows/timed_ad_buttons.h"

#include <fmt/format.h>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {
constexpr int64_t kTicksPerMinute = 60 * Time::kTicksPerSecond;
}

void UI_RandomBox::OnEnable() {
    TimedAdButton::OnEnable();
    if (textContent)
        LocalizedLabel::Follow(
            *textContent, UIMessageBox::RandomBoxGivesSets() ? "Shop_Item_Con_EquipBoxSet" : "Shop_Item_Con_EquipBox");
}

void TimedAdButton::GetRemainTime() {
    Record().*lockEnd != 0 ? _GetRemainTime() : enableButton();
}

void TimedAdButton::_GetRemainTime() {
    const int64_t now = Time::LocalTicks();
    // A lock that ends later than a whole lock from now was taken before the clock was set back: it ends a whole lock
    // from now instead, not once the clock has come round to that moment again.
    if (const int64_t longest = now + lockMinutes * kTicksPerMinute; Record().*lockEnd > longest) {
        Record().*lockEnd = longest;
        MyInfo::Instance().Save_currentCharInfo();
    }
    if (Record().*lockEnd >= now) return ShowLocked(std::max<int64_t>((Record().*lockEnd - now) / kTicksPerMinute, 1));
    Record().*lockEnd = 0;
    MyInfo::Instance().Save_currentCharInfo();
    enableButton();
}

void TimedAdButton::enableButton() {
    LocalizedLabel::Follow(*textRemainTime, [] { return std::string(); });
    button->interactable = true;
}

void TimedAdButton::Lock() {
    disableButton();
    Record().*lockEnd = Time::LocalTicks() + lockMinutes * kTicksPerMinute;
}

void TimedAdButton::ShowLocked(int64_t minutes) {
    LocalizedLabel::Follow(*textRemainTime, [minutes] {
        return fmt::format("{}: {}{}", LocalizationText::GetText("RemainTime"), minutes,
                           LocalizationText::GetText("Game_Result_Min"));
    });
    button->interactable = false;
}

}  // namespace ember
