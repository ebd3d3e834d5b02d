#include "ui/windows/message_line.h"

#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr float kLinePitch = 20;
constexpr float kTopLine = 100;
constexpr float kShownSeconds = 2.5f;
constexpr float kFadePerSecond = 1.4f;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWarmWhite{1, 0.89f, 0.8f, 1};

float HeightOf(const MessageLine::textElement* line) {
    return line->message->GetEntity().LocalPosition().y;
}

}  // namespace

Ref<MessageLine> MessageLine::Instance() {
    return FindSingleton<MessageLine>();
}

void MessageLine::OnCreate() {
    for (const auto& child : GetEntity().Children()) textElem.emplace_back().message = child->Get<ui::Text>();
}

void MessageLine::AddMessage(const std::string& strMessage, int nColorSet) {
    upShiftActiveElem();
    if (!GetEmptySlot()) Recycle(activeElem.front());

    textElement* line = GetEmptySlot();
    line->bActive = true;
    line->message->color = nColorSet == 1 ? kGreen : kWarmWhite;
    line->message->SetText(strMessage);
    line->message->GetEntity().SetActive(true);
    line->fadeRoutine = Start(StartFade(line));
    activeElem.push_back(line);
}

MessageLine::textElement* MessageLine::GetEmptySlot() {
    const auto idle = std::ranges::find(textElem, false, &textElement::bActive);
    return idle == textElem.end() ? nullptr : &*idle;
}

void MessageLine::upShiftActiveElem() {
    if (const auto top = std::ranges::find(activeElem, kTopLine, HeightOf); top != activeElem.end()) Recycle(*top);
    for (textElement* line : activeElem)
        line->message->GetEntity().SetLocalPosition({0, HeightOf(line) + kLinePitch, 0});
}

Routine MessageLine::StartFade(textElement* line) {
    co_await RealSeconds(kShownSeconds);
    while (line->message->color.a > 0) {
        line->message->color.a = MoveTowards(line->message->color.a, 0, kFadePerSecond * Time::RealDelta());
        co_await NextFrame();
    }
    Rest(line);
}

void MessageLine::Recycle(textElement* line) {
    line->fadeRoutine.Stop();
    Rest(line);
}

void MessageLine::Rest(textElement* line) {
    line->bActive = false;
    line->message->color.a = 1;
    line->message->GetEntity().SetLocalPosition(kZero).SetActive(false);
    std::erase(activeElem, line);
}

}  // namespace ember
