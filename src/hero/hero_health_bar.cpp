/*
 * Copies the record's current vitals, level and sex into the widgets; each method redraws just its
 * own part, so the caller has to pick the one that matches what changed.
 */
#include "hero/hero_health_bar.h"

#include <string>

#include "game/record/my_info.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// The maxima are not saved, so they are 0 until the stats are first computed.
float Share(float value, float maximum) {
    // With 150 of 200 the bar is filled to 0.75; 250 of 200 is held at 1.
    return maximum > 0 ? Clamp01(value / maximum) : 0;
}

}  // namespace

void HeroHealthBar::UpdateHPBars() {
    const heroStat& stat = Record().stat;
    HealthBar->fill = Share(stat.fCurHP, stat.fMaxHP);
    DestHealthBar->fill = Share(stat.fDestHP, stat.fMaxHP);
    HeathText->SetText(std::to_string(ToInt(stat.fCurHP)));
}

void HeroHealthBar::UpdateMPBars() {
    const heroStat& stat = Record().stat;
    ManaBar->fill = Share(stat.fCurMP, stat.fMaxMP);
    ManaText->SetText(std::to_string(ToInt(stat.fCurMP)));
}

void HeroHealthBar::UpdateLevel() {
    LevelText->SetText("Lv " + std::to_string(Record().nLevel));
    man->SetActive(Record().nSex != 0);
    female->SetActive(Record().nSex == 0);
}

}  // namespace ember
