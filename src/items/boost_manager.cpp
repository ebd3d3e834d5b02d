/*
 * Counts down the timed boosts in the player record, shows what is left of them and grants new
 * ones. A routine started in OnStart ticks on the game clock while bPause is off, and hides,
 * announces and removes what has run out. Bought and random boosts alike can go through AddBoost,
 * and the loading screen calls switch the buy button and the free offer. All of it shares the
 * record's list, where a boost counts as active simply by having an entry.
 */
#include "items/boost_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/core/draw.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/toggle.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

constexpr float kTickSeconds = 2;
constexpr float kRandomBoostSeconds = 1200;
constexpr int kAlwaysOfferedFromLevel = 10;
constexpr int kOfferLeewaySeconds = 20;

// The magnet is only ever bought.
constexpr BoostType kRandomBoosts[] = {Boost_ItemRarity, Boost_Gem, Boost_Experience, Boost_Gold};

std::string BoostName(BoostType type) {
    switch (type) {
        case Boost_ItemRarity: return LocalizationText::GetText("Shop_Item_2xRare");
        case Boost_ItemDropProbability: return LocalizationText::GetText("Shop_Item_2xRadius");
        case Boost_Experience: return LocalizationText::GetText("Shop_Item_2xEXP");
        case Boost_Gold: return LocalizationText::GetText("Shop_Item_2xG");
        case Boost_Gem: return LocalizationText::GetText("Shop_Item_2xGem");
        default: return "";
    }
}

}  // namespace

Ref<BoostManager> BoostManager::Instance() {
    return FindSingleton<BoostManager>();
}

void BoostManager::OnStart() {
    Start(process());
}

// The pointer leads into the record's list, so it must not be kept across a tick, which may erase
// the entry.
BoostElement* BoostManager::GetBoostElem(BoostType type) {
    auto& boosts = Record().BoostList;
    const auto found = std::ranges::find(boosts, type, &BoostElement::type);
    return found == boosts.end() ? nullptr : &*found;
}

Routine BoostManager::process() {
    // Boosts that the record already holds get their badges here, before the first tick.
    for (const BoostElement& boost : Record().BoostList) ShowMainUI(boost, boost.fRemainTime > 0);
    for (;;) {
        co_await Seconds(kTickSeconds);
        if (!bPause) Tick();
    }
}

void BoostManager::Tick() {
    auto& boosts = Record().BoostList;
    for (BoostElement& boost : boosts) {
        // Time goes in steps of two seconds, so a boost with 3 seconds left stands at 1 after one
        // tick and ends on the next.
        boost.fRemainTime -= kTickSeconds;
        UpdateMainUIMinute(boost);
        if (boost.fRemainTime > 0) continue;
        ShowMainUI(boost, false);
        MessageEndBoost(boost.type);
    }
    // Removal waits until the loop is over, because erasing inside it would upset the iteration.
    std::erase_if(boosts, [](const BoostElement& boost) { return boost.fRemainTime <= 0; });
}

// Time adds up: 1200 seconds on top of 300 left make 1500. A new entry starts at 0, so the same
// addition serves both cases.
void BoostManager::AddBoost(BoostType type, float fRemainTime) {
    BoostElement* boost = GetBoostElem(type);
    if (!boost) boost = &Record().BoostList.emplace_back(BoostElement{type, 0});
    boost->fRemainTime += fRemainTime;
    ShowMainUI(*boost, true);
    MessageStartBoost(type);
}

void BoostManager::AddRandomBoost() {
    // Each loading offers one boost; the grant itself waits for the game clock.
    ShowFreeBoost(false);
    Start(IAddRandomBoost());
}

Routine BoostManager::IAddRandomBoost() {
    co_await Seconds(0.5f);
    _AddRandomBoost();
}

// Saved at once: the boost was paid for with a video, and the next save point may be a floor away.
void BoostManager::_AddRandomBoost() {
    const BoostType won = GetRandomBoost();
    // Reset before the save, so that the stored record holds the new boost and the restarted wait
    // together.
    Record().nRandomBoostSec = 0;
    AddBoost(won, kRandomBoostSeconds);
    MyInfo::Instance().Save_currentCharInfo();
    UI_UpdateMyBoost();
    // Must follow UI_UpdateMyBoost, which hides the mark on every tile.
    ShowIfPresent(DisplayOf(won).SelectImage, true);
}

BoostType BoostManager::GetRandomBoost() {
    return DrawFrom(kRandomBoosts);
}

void BoostManager::StartLoadingScreen() {
    UI_UpdateMyBoost();
    ShowBuyButton(false);
    ShowFreeBoost(false);
}

void BoostManager::EndLoadingScreen() {
    ShowBuyButton(true);
    ShowFreeBoost(true);
}

void BoostManager::OpenBoostShop() {
    Head_Shop->SetOn(true);
    Shop_Cosume->SetOn(true);
}

void BoostManager::ShowBuyButton(bool bShow) {
    BuyBoosterBtn->SetActive(bShow);
}

void BoostManager::ShowFreeBoost(bool show) {
    const _CharacterInfo& record = Record();
    // Below level 10 the offer is due from 190 seconds on, the gap of 210 less the leeway of 20;
    // from level 10 it is due at any time.
    const bool due = record.nLevel >= kAlwaysOfferedFromLevel ||
                     record.nRandomBoostSec >= nShowRandomBoosterGapSec - kOfferLeewaySeconds;
    if (show && due)
        Start(_ShowFreeBoost());
    else
        RandomBooster->SetActive(false);
}

// Real time, because the loading screen has stopped the game clock.
Routine BoostManager::_ShowFreeBoost() {
    RandomBooster->SetActive(true);
    // Progress grows by 1.8 per real second, so the button takes a little over half a second to
    // reach full size.
    for (float progress = 0; progress < 1; progress += 1.8f * Time::RealDelta()) {
        const float size = RandomBoosterScaleCurve.Evaluate(progress);
        RandomBooster->SetLocalScale({size, size, 1});
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the final size is set here.
    RandomBooster->SetLocalScale(kOne);
}

void BoostManager::ShowMainUI(const BoostElement& element, bool show) {
    ShowIfPresent(DisplayOf(element.type).MainUI_Image, show);
    UpdateMainUIMinute(element);
}

void BoostManager::UpdateMainUIMinute(const BoostElement& element) {
    // The label's function holds a copy of the seconds, not the element, which a later tick may
    // erase. The shown time therefore changes only when this is called again.
    if (const Ref<ui::Text> badge = DisplayOf(element.type).MainUI_Text)
        LocalizedLabel::Follow(*badge, [seconds = ToInt(element.fRemainTime)] { return Gethms(seconds); });
}

void BoostManager::UI_UpdateMyBoost() {
    for (const BoostType type :
         {Boost_ItemRarity, Boost_ItemDropProbability, Boost_Experience, Boost_Gold, Boost_Gem}) {
        const BoostElement* boost = GetBoostElem(type);
        ShowIfPresent(DisplayOf(type).SelectImage, false);
        if (const Ref<ui::Text> line = DisplayOf(type).RemainTimeText) {
            // A kind without an entry shows 0s.
            LocalizedLabel::Follow(*line, [seconds = boost ? ToInt(boost->fRemainTime) : 0] {
                return LocalizationText::GetText("RemainTime") + " : " + Gethms(seconds);
            });
        }
    }
}

// Only the largest unit is shown, rounded down: 3700 gives 1h, 1199 gives 19m and 59 gives 59s.
std::string BoostManager::Gethms(int seconds) {
    if (seconds >= 3600) return fmt::format("{}h", seconds / 3600);
    return seconds >= 60 ? fmt::format("{}m", seconds / 60) : fmt::format("{}s", seconds);
}

void BoostManager::MessageStartBoost(BoostType type) {
    MessageLine::Instance()->AddMessage([type] { return BoostName(type); }, 0);
}

void BoostManager::MessageEndBoost(BoostType type) {
    MessageLine::Instance()->AddMessage(
        [type] { return BoostName(type) + " " + LocalizationText::GetText("Game_Disappear"); }, 0);
}

}  // namespace ember
