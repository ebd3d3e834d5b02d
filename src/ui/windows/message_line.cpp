#include "ui/windows/message_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr float kLinePitch = 20;
constexpr float kPlatePitch = 30;
constexpr float kPlateHeight = 28;
constexpr float kPlateGap = 2;  // between the plates and what they keep clear of, or the screen's edge
constexpr int kTopRow = 5;      // a line shifted up this many rows gives way
constexpr float kShownSeconds = 2.5f;
constexpr float kFadePerSecond = 1.4f;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWarmWhite{1, 0.89f, 0.8f, 1};
constexpr float kPlatePadding = 18;
constexpr float kPlateOpacity = 0.92f;

float HeightOf(const MessageLine::textElement* line) {
    return line->message->GetEntity().LocalPosition().y;
}

// A window over play may stay switched on while shut, with its shade switched off, as the arena's chooser does.
bool Shows(const MessageLine::CoveringPage& covering) {
    if (!covering.page || !covering.page->IsActive()) return false;
    const Ref<ui::Image> shade = covering.belowItsPanels ? covering.page->Get<ui::Image>() : nullptr;
    return !shade || shade->IsEnabled();
}

// The lowest edge, in pixels, of what stops a finger in the node, leaving out what spans the screen's width. What such
// a control wears on its rim counts with it, as a button's key does below it.
std::optional<float> LowestPanelEdge(const ui::LayoutNode& node, float screenWidth) {
    std::optional<float> lowest;
    for (const ui::LayoutNode* child : node.children) {
        const ui::Box box = child->ScreenBox();
        const bool catches = std::ranges::any_of(child->elements, [](const ui::Element* e) { return e->Catches(); });
        if (catches && box.Size().x < screenWidth - 1) {
            lowest = std::max(lowest.value_or(box.max.y), box.max.y);
            for (const ui::LayoutNode* worn : child->children) lowest = std::max(*lowest, worn->ScreenBox().max.y);
        }
        if (const auto inside = LowestPanelEdge(*child, screenWidth))
            lowest = std::max(lowest.value_or(*inside), *inside);
    }
    return lowest;
}

}  // namespace

Ref<MessageLine> MessageLine::Instance() {
    return FindSingleton<MessageLine>();
}

void MessageLine::OnCreate() {
    for (const auto& child : GetEntity().Children()) {
        textElement& line = textElem.emplace_back();
        line.message = child->Get<ui::Text>();
        line.plate = child->Get<ui::Image>();
        if (line.plate) {
            line.plate->color.a = kPlateOpacity;
            line.plate->SetEnabled(false);
        }
    }
    const ui::Rect& rect = ui::Rect::Of(GetEntity());
    playAnchor = rect.anchor;
    playPivot = rect.pivot;
    playOffset = GetEntity().LocalPosition();
    ListWhatLinesMayShow();
    LocalizedWindow::Follow(GetEntity(), [this] {
        ListWhatLinesMayShow();
        RewriteLines();
    });
}

// The lines are said in play, after the loading screen has drawn the shut log, and making a line's new glyphs in the
// frame that says it took milliseconds (a fall's losses, 5 ms). Every line has the same size and face, so the glyphs of
// one serve all.
void MessageLine::ListWhatLinesMayShow() {
    if (textElem.empty()) return;
    std::string characters = "0123456789 ,.+-%×";
    for (const auto& [key, text] : LocalizationText::GetContent())
        if (key.starts_with("Message_")) characters += text;
    textElem.front().message->mayShow = std::move(characters);
}

void MessageLine::OnUpdate() {
    if (PageShows() == placedOverPage) {
        // A window's panel that comes up after its shade, as the defeat's does, is kept clear of once it shows.
        if (placedOverPage && panelPending) PlaceLines();
        return;
    }
    placedOverPage = !placedOverPage;
    // What was told on the play screen would only fade over the page that now covers it, and the other way round.
    for (textElement* line : std::vector(activeElem)) {
        if (line->saidOverPage != placedOverPage) Recycle(line);
    }
    PlaceLines();
}

void MessageLine::PlaceLines() {
    PlaceLog();
    while (activeElem.size() > std::size_t(Rows())) Recycle(activeElem.front());
    for (std::size_t i = 0; i < activeElem.size(); ++i) {
        PlaceLine(*activeElem[i]);
        activeElem[i]->message->GetEntity().SetLocalPosition({0, Pitch() * float(activeElem.size() - 1 - i), 0});
    }
}

float MessageLine::Pitch() const {
    return placedOverPage ? kPlatePitch : kLinePitch;
}

int MessageLine::Rows() const {
    return placedOverPage ? coveredRows : kTopRow + 1;
}

bool MessageLine::PageShows() const {
    return ShownPage() != nullptr;
}

const MessageLine::CoveringPage* MessageLine::ShownPage() const {
    const auto shown = std::ranges::find_if(coveringPages, Shows);
    return shown == coveringPages.end() ? nullptr : &*shown;
}

std::optional<float> MessageLine::RoomBelow(bool& pending) const {
    pending = false;
    const Ref<Entity> parent = GetEntity().Parent();
    if (!parent) return {};
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    const ui::LayoutNode* around = tree.Find(*parent);
    if (!around) return {};
    std::optional<float> room;
    const auto keepAbove = [&](float lowestEdge) {
        const float below = around->ToLocal({around->ScreenBox().Center().x, lowestEdge}).y - around->box.min.y;
        room = std::min(room.value_or(below), below);
    };
    for (const CoveringPage& covering : coveringPages) {
        if (!Shows(covering)) continue;
        if (covering.belowItsPanels) {
            const ui::LayoutNode* window = tree.Find(*covering.page);
            const auto edge = window ? LowestPanelEdge(*window, around->ScreenBox().Size().x) : std::nullopt;
            edge ? keepAbove(*edge) : void(pending = true);
        } else if (covering.keptClear) {
            const ui::LayoutNode* kept = tree.Find(*covering.keptClear);
            kept ? keepAbove(kept->ScreenBox().max.y) : void(pending = true);
        }
    }
    return room;
}

float MessageLine::FootingHeight() const {
    const Ref<Entity> parent = GetEntity().Parent();
    if (!footing || !footing->IsActive() || !parent) return 0;
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    const ui::LayoutNode* around = tree.Find(*parent);
    const ui::LayoutNode* foot = tree.Find(*footing);
    if (!around || !foot) return 0;
    return std::max(0.0f,
                    around->ToLocal({around->ScreenBox().Center().x, foot->ScreenBox().min.y}).y - around->box.min.y);
}

void MessageLine::PlaceLog() {
    ui::Rect& rect = ui::Rect::Of(GetEntity());
    rect.anchor = placedOverPage ? coveredAnchor : playAnchor;
    rect.pivot = placedOverPage ? coveredAnchor : playPivot;
    Vec3 offset = placedOverPage ? coveredOffset : playOffset;
    coveredRows = kTopRow + 1;
    panelPending = false;
    const auto room = placedOverPage ? RoomBelow(panelPending) : std::nullopt;
    const float floor = room || panelPending ? FootingHeight() : 0;
    const float middle = rect.size.y / 2;
    const float lowest = floor + kPlateGap + kPlateHeight / 2 - middle;
    if (panelPending) {
        // Until a panel to keep clear of has come up, the lines wait on the footing, out of its way.
        offset = {coveredOffset.x, lowest, coveredOffset.z};
    } else if (room) {
        // The lowest plate is centred on the log's middle, the others a pitch apart above it; the topmost row sits
        // right below what is kept clear, or, where no row fits there, the lowest sits on the footing.
        coveredRows =
            std::clamp(int((*room - floor - 2 * kPlateGap + kPlatePitch - kPlateHeight) / kPlatePitch), 1, kTopRow + 1);
        const float highest = *room - kPlateGap - kPlateHeight / 2 - middle - kPlatePitch * float(coveredRows - 1);
        offset = {coveredOffset.x, std::max(lowest, highest), coveredOffset.z};
    }
    GetEntity().SetLocalPosition(offset);
}

// Over a page a line is a plate as wide as its text, in the middle; on the play screen, bare text at the edge.
void MessageLine::PlaceLine(textElement& line) const {
    ui::Text& text = *line.message;
    ui::Rect& rect = ui::Rect::Of(text.GetEntity());
    const Vec2 anchor = placedOverPage ? Vec2(0.5f) : Vec2(0, 0.5f);
    rect.anchor = rect.pivot = anchor;
    rect.size = placedOverPage ? Vec2(text.PreferredSize().x + 2 * kPlatePadding, kPlateHeight)
                               : ui::Rect::Of(GetEntity()).size;
    text.align = placedOverPage ? ui::Anchor::Center : ui::Anchor::Left;
    if (line.plate) line.plate->SetEnabled(placedOverPage);
}

void MessageLine::AddMessage(const std::string& strMessage, int nColorSet) {
    AddMessage([strMessage] { return strMessage; }, nColorSet);
}

void MessageLine::AddMessage(std::function<std::string()> words, int nColorSet) {
    const std::string strMessage = words();
    const Color color = nColorSet == 1 ? kGreen : kWarmWhite;
    if (Repeat(strMessage, color)) return;
    // The page's room is measured as the line is said, once the page has settled in place.
    if (placedOverPage) PlaceLog();
    upShiftActiveElem();
    if (!GetEmptySlot()) Recycle(activeElem.front());

    textElement* line = GetEmptySlot();
    line->bActive = true;
    line->said = strMessage;
    line->words = std::move(words);
    line->repeats = 1;
    line->saidOverPage = PageShows();
    line->message->color = color;
    line->message->SetText(strMessage);
    PlaceLine(*line);
    line->message->GetEntity().SetActive(true);
    line->fadeRoutine = Start(StartFade(line));
    activeElem.push_back(line);
}

// The same words again, while the newest line still shows them, count on that line instead of stacking up copies.
bool MessageLine::Repeat(const std::string& strMessage, Color color) {
    if (activeElem.empty()) return false;
    textElement& newest = *activeElem.back();
    if (newest.said != strMessage || newest.message->color.Rgb() != color.Rgb()) return false;
    newest.fadeRoutine.Stop();
    newest.message->color.a = 1;
    if (newest.plate) newest.plate->color.a = kPlateOpacity;
    ++newest.repeats;
    Write(newest);
    newest.fadeRoutine = Start(StartFade(&newest));
    return true;
}

void MessageLine::Write(textElement& line) {
    line.message->SetText(line.repeats > 1 ? fmt::format("{} ×{}", line.said, line.repeats) : line.said);
    PlaceLine(line);
}

void MessageLine::RewriteLines() {
    for (textElement* line : activeElem) {
        if (!line->words) continue;
        line->said = line->words();
        Write(*line);
    }
}

MessageLine::textElement* MessageLine::GetEmptySlot() {
    const auto idle = std::ranges::find(textElem, false, &textElement::bActive);
    return idle == textElem.end() ? nullptr : &*idle;
}

void MessageLine::upShiftActiveElem() {
    const float top = float(Rows() - 1) * Pitch();
    for (textElement* line : std::vector(activeElem))
        if (HeightOf(line) >= top) Recycle(line);
    for (textElement* line : activeElem) line->message->GetEntity().SetLocalPosition({0, HeightOf(line) + Pitch(), 0});
}

Routine MessageLine::StartFade(textElement* line) {
    co_await RealSeconds(kShownSeconds);
    while (line->message->color.a > 0) {
        line->message->color.a = MoveTowards(line->message->color.a, 0, kFadePerSecond * Time::RealDelta());
        if (line->plate) line->plate->color.a = kPlateOpacity * line->message->color.a;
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
    if (line->plate) line->plate->color.a = kPlateOpacity;
    line->message->GetEntity().SetLocalPosition(kZero).SetActive(false);
    std::erase(activeElem, line);
}

}  // namespace ember
