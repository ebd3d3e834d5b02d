#include "items/toasts.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/text/capital.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/item_manager.h"
#include "items/item_rules.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr float kClosingsPerSecond = 4;
constexpr float kThinnest = 0.02f;  // of the banner's size, below which its content is no longer kept whole
// Of the banner's size, below which it is not shown at all: a slice of it a pixel or two thick cuts its content across
// into a dashed line over the whole banner, which reads as a fault in the picture rather than as the banner folding.
constexpr float kSliver = 0.08f;
constexpr std::int64_t kMostCountSteps = 7;

// One decimal, or two when one would still read as nothing.
std::string SmallGain(const Decimal& gain) {
    const double value = gain.ToDouble();
    std::string text = fmt::format("{:.1f}", value);
    if (text == "0.0") text = fmt::format("{:.2f}", value);
    return text == "0.00" ? "0.01" : text;
}

}  // namespace

void Toast::OnEnable() {
    timer = fShowTimer = 0;
    bEndShow = false;
    scale = kOne;
    scale[openingAxis] = 0;
    Apply();
}

void Toast::OnUpdate() {
    if (held) return;
    const float seconds = Time::RealDelta();
    timer += seconds;
    if (!bEndShow) {
        fShowTimer += openingRate * seconds;
        bEndShow = fShowTimer > 1;
        scale[openingAxis] = bEndShow ? 1 : ShowScaleCurve.Evaluate(fShowTimer);
        if (bEndShow) fShowTimer = 0;
    }
    const bool closing = timer > DisableTime;
    if (closing) {
        fShowTimer += kClosingsPerSecond * seconds;
        scale.y = HideScaleCurve.Evaluate(fShowTimer);
    }
    Apply();
    if (closing && fShowTimer > 1) GetEntity().SetActive(false);
}

void Toast::Apply() {
    GetEntity().SetLocalScale(std::min(scale.x, scale.y) < kSliver ? Vec3(0, 0, 1) : scale);
    if (!content) return;
    const auto undo = [](float factor) { return 1 / std::max(factor, kThinnest); };
    content->SetLocalScale({undo(scale.x), undo(scale.y), 1});
}

void ScrollItemDisable::Show(const ItemBase& item) {
    const auto* gems = dynamic_cast<const Item_Gem*>(&item);
    const bool money = gems || item.ItemType == eItemType_Gold;
    if (gems)
        icon->sprite = gems->bRuby ? rubySprite : sapaSprite;
    else
        icon->sprite = money ? goldSprite : item.Icon;
    LocalizedLabel::Follow(*ItemName,
                           [money, named = ItemBase(item)] { return money ? named.ItemName : DisplayName(named); });
    Stack->SetText(item.nStack > 1 ? std::to_string(item.nStack) : "");
    rarity->color = ItemName->color = ItemManager::GetItemColor(item);
}

void ScrollLevelUPItemDisable::Show(const ItemBase& item) {
    icon->sprite = item.Icon;
}

void ScrollStatUpDisable::Show(const StatUpElement& elem) {
    shown = elem;
    LocalizedLabel::Follow(*ScrollText, [this] {
        const std::string title =
            shown.titleKey ? WithCapital(LocalizationText::GetText(shown.titleKey)) : shown.strTitle;
        return fmt::format("{} : <color=#00ff00ff>+{}</color>", title, shownNumber);
    });
    Start(CountUp(elem));
}

Routine ScrollStatUpDisable::CountUp(StatUpElement elem) {
    const std::int64_t target = std::max<std::int64_t>(elem.nNumber.ToInt64(), 0);
    if (target == 0 && elem.nNumber > 0) {
        // A gain below one has nothing to count; show what it is rather than "+0".
        ShowGain(SmallGain(elem.nNumber));
        Score_Up->Play();
        co_await RealSeconds(0.2f);
        Score_Up->Stop();
        co_return;
    }
    const std::int64_t steps = std::clamp<std::int64_t>(target, 1, kMostCountSteps);
    std::int64_t number = 0;
    ShowGain(std::to_string(number));
    Score_Up->Play();
    co_await RealSeconds(0.2f);
    for (std::int64_t step = 0;; ++step) {
        number = step == steps ? target : number + target / steps;
        ShowGain(std::to_string(number));
        if (number == target) break;
        co_await RealSeconds(0.1f);
    }
    Score_Up->Stop();
}

void ScrollStatUpDisable::ShowGain(const std::string& number) {
    shownNumber = number;
    ScrollText->Sibling<LocalizedLabel>()->Refresh();
}

}  // namespace ember
