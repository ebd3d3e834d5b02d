/*
 * Moves the phase markers by routines that step once per frame. Reset queues them leftward from
 * the head; when a phase opens, one routine lifts its marker and slides it to the bar's fill,
 * while another shifts the later markers one gap right.
 */
#include "enemies/wave_progress.h"

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

constexpr float kQueueHeadX = 917;
constexpr float kQueueGap = 74;

// At a speed that grows with every frame.
Routine Slide(Ref<Entity> marker, Vec3 goal, float speed, float gainPerFrame) {
    while (marker->LocalPosition() != goal) {
        marker->SetLocalPosition(MoveTowards(marker->LocalPosition(), goal, speed * Time::Delta()));
        // A frame without game time adds no speed, or the marker would leap when play resumes.
        if (Time::Delta() > 0) speed += gainPerFrame;
        co_await NextFrame();
    }
}

}  // namespace

void WaveProgress::Reset() {
    SetFill(0);
    float x = kQueueHeadX;
    for (const Ref<Entity>& marker : phaseBar) {
        marker->Find("Phase")->SetActive(false);
        marker->SetLocalPosition({x, kQueueY, 0});
        x -= kQueueGap;
    }
}

void WaveProgress::SetFill(float fill) {
    ProgressImage->fill = fill;
}

Routine WaveProgress::_MovePhase(int nPhase) {
    const Ref<Entity> marker = phaseBar.at(nPhase - 1);
    co_await Slide(marker, Vec3(marker->LocalPosition().x, 0, 0), 250, 35);
    co_await Seconds(0.5f);
    // The goal is fixed as this slide begins: a fill of 0.2 gives x = 183, and later changes of
    // the fill don't move it.
    co_await Slide(marker, Vec3(ToInt(ProgressImage->fill * nBarSize), 0, 0), 300, 60);
    marker->Find("Phase")->SetActive(true);
}

Routine WaveProgress::_MoveZeroPhase(int nPhase, Ref<Component> runner) {
    // Phases count from 1, so index nPhase is the marker after the one that left; for the last
    // phase the loop does nothing.
    for (std::size_t later = nPhase; later < phaseBar.size(); ++later) {
        runner->Start(_ZeroMovePhase(phaseBar[later]));
        co_await Seconds(0.2f);
    }
}

Routine WaveProgress::_ZeroMovePhase(Ref<Entity> marker) {
    co_await Seconds(0.3f);
    co_await Slide(marker, marker->LocalPosition() + kRight * kQueueGap, 200, 20);
}

}  // namespace ember
