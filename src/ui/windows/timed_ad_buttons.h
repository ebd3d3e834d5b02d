#pragma once

#include <cstdint>

#include "game/record/character_info.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The button of a free box, locked for a while after each grant. The record holds when the lock ends.
class TimedAdButton : public Component {
public:
    // The minutes are worked out here only; they do not count down while the shop stays open.
    void OnEnable() override { GetRemainTime(); }
    void GetRemainTime();
    void disableButton() { ShowLocked(lockMinutes); }
    void enableButton();
    // Disables the button and writes the end of the lock into the record.
    void Lock();

    Ref<ui::Text> textRemainTime;
    Ref<ui::Button> button;

protected:
    using Moment = int64_t _CharacterInfo::*;
    TimedAdButton(Moment lockEnd, int lockMinutes) : lockEnd(lockEnd), lockMinutes(lockMinutes) {}

private:
    void _GetRemainTime();
    void ShowLocked(int64_t minutes);

    Moment lockEnd;
    int lockMinutes;
};

class UI_GoldbyAds : public TimedAdButton {
public:
    UI_GoldbyAds() : TimedAdButton(&_CharacterInfo::goldBoxTime, 5) {}
};

class UI_RubybyAds : public TimedAdButton {
public:
    UI_RubybyAds() : TimedAdButton(&_CharacterInfo::rubyBoxTime, 30) {}
};

// Its card says what the box gives on the level being played: gear, or from level 14 on a set piece or a scroll.
class UI_RandomBox : public TimedAdButton {
public:
    UI_RandomBox() : TimedAdButton(&_CharacterInfo::randomBoxTime, 30) {}
    void OnEnable() override;

    Ref<ui::Text> textContent;
};

}  // namespace ember
