/*
 * Keeps one offset between 0 and range and moves it for drags, flings and requests to show a
 * descendant. Settle takes the measured lengths, applies a waiting ScrollTo and returns the offset
 * for layout to use. A drag moves the offset at once and also adds up in dragged, from which
 * OnUpdate derives the speed that carries on after the finger lifts. Paint draws the bar from the
 * same offset, view and range.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"
#include "platform/ui/draw/brush.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"

namespace ember::ui {
namespace {

constexpr float kFlingDecay = 4;  // Per second.
constexpr float kRestSpeed = 10;
constexpr float kBarWidth = 4;
constexpr Color kBarColor{0.66f, 0.49f, 0.28f, 0.9f};
constexpr Color kTrackColor{0, 0, 0, 0.35f};

}  // namespace

Entity& ScrollView::Content() const {
    return GetEntity().Child(0);
}

void ScrollView::OnCreate() {
    GetRect().clips = true;
}

void ScrollView::ScrollTo(float fraction) {
    // Only noted here, since the range may be out of date; the next Settle turns it into units, so
    // 0.5 of a range of 300 becomes 150.
    wantedFraction = Clamp01(fraction);
    speed = 0;
}

void ScrollView::ScrollBy(float units) {
    offset = std::clamp(offset + units, 0.0f, range);
}

void ScrollView::Reveal(Entity& descendant) {
    const LayoutTree& tree = Interface::Get().Layout();
    const LayoutNode* self = tree.Find(GetEntity());
    const LayoutNode* wanted = tree.Find(descendant);
    if (!self || !wanted) return;
    // Offsets grow downwards but y grows upwards, hence the minus below: a descendant centred 50
    // below the middle gives away.y = -50 and scrolls by 50.
    const Vec2 away = self->ToLocal(wanted->ScreenBox().Center()) - self->box.Center();
    speed = 0;
    ScrollBy(horizontal ? away.x : -away.y);
}

void ScrollView::KeepInView(Entity& descendant) {
    const LayoutTree& tree = Interface::Get().Layout();
    const LayoutNode* self = tree.Find(GetEntity());
    const LayoutNode* wanted = tree.Find(descendant);
    if (!self || !wanted) return;
    const Box shown = wanted->ScreenBox();
    const Vec2 low = self->ToLocal(horizontal ? shown.min : Vec2(shown.min.x, shown.max.y));
    const Vec2 high = self->ToLocal(horizontal ? shown.max : Vec2(shown.max.x, shown.min.y));
    // The content moves the other way to the view's units along y, which grow upwards.
    const float before = horizontal ? self->box.min.x - low.x : high.y - self->box.max.y;
    const float after = horizontal ? high.x - self->box.max.x : self->box.min.y - low.y;
    speed = 0;
    // With a view from 0 to 100 and a row from 90 to 120, before is 20 and the view goes back by
    // 20. A descendant longer than the view may stick out at both ends; its start then wins.
    if (before > 0) {
        ScrollBy(-before);
    } else if (after > 0) {
        ScrollBy(after);
    }
}

float ScrollView::Settle(float viewLength, float contentLength) {
    view = viewLength;
    range = std::max(contentLength - viewLength, 0.0f);
    if (wantedFraction >= 0) offset = std::exchange(wantedFraction, -1) * range;
    // Clamps again, as the content may have shrunk: an offset of 300 with a range of 200 becomes
    // 200.
    ScrollBy(0);
    return offset;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    const float units = horizontal ? -pointer.delta.x : pointer.delta.y;
    dragged += units;
    ScrollBy(units);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (fingers > 0 && seconds > 0) {
        // Moves 40% of the way to this frame's speed, so one uneven frame doesn't decide the
        // fling: at a steady 500 units per second it reads 200, then 320. A finger that rests
        // before lifting brings it back towards 0.
        speed = Lerp(speed, dragged / seconds, 0.4f);
    } else if (std::abs(speed) > kRestSpeed) {
        ScrollBy(speed * seconds);
        // The exponential makes the slowing independent of the frame rate: two frames of 8 ms slow
        // it as much as one of 16 ms.
        speed *= std::exp(-kFlingDecay * seconds);
    }
    dragged = 0;
}

void ScrollView::Paint(Brush& brush, const Box& box) const {
    if (range < 1) return;
    const auto stretchOfBar = [&](float from, float to) -> Box {
        if (horizontal)
            return {{Lerp(box.min.x, box.max.x, from), box.min.y},
                    {Lerp(box.min.x, box.max.x, to), box.min.y + kBarWidth}};
        return {{box.max.x - kBarWidth, Lerp(box.max.y, box.min.y, to)}, {box.max.x, Lerp(box.max.y, box.min.y, from)}};
    };
    std::vector<Vertex> quads;
    AppendQuad(quads, stretchOfBar(0, 1), {}, kTrackColor);
    // A view of 200 with a range of 600 and an offset of 300 puts the bar from 0.375 to 0.625 of
    // the track.
    AppendQuad(quads, stretchOfBar(offset / (view + range), (offset + view) / (view + range)), {}, kBarColor);
    brush.DrawPlain(quads);
}

}  // namespace ember::ui
