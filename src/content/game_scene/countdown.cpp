/*
 * Builds the clock at the top of the screen and, just below it, the bar that shows progress
 * towards the keeper. AddCountdown hands the pictures of both to one DungeonTimer, while StepBar
 * receives only the fill and the bubble it needs.
 */
#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

using namespace kit;

// Each part has a box of fixed width, so a changing digit cannot push its neighbours.
ui::Text& Digits(Entity& clock, std::string name, std::string text, float x, float width) {
    return HudValue(clock, std::move(name), std::move(text)).Font(24).At(Anchor::Left, {x, 1}).Size({width, 36});
}

}  // namespace

void AddCountdown(Entity& canvas, Gamemanager& manager) {
    auto& clock = Group(canvas, "Countdown", {140, 40}).At(Anchor::Top, {0, -8});
    BetweenTopCorners(clock.GetRect()).keptClear = true;  // loot plates pass under it
    clock.GetRect().keptAsPicture = true;
    auto& timer = clock.GetEntity().Add<DungeonTimer>();
    timer.BackImage = Picture(clock, "Back", "pill").Fill();
    timer.TimerImage = Icon(clock, "sands-of-time:white", 26).At(Anchor::Left, {14, 0});
    timer.TimeMinText = Digits(clock, "Minutes", "05", 46, 34);
    timer.TimeColonText = Digits(clock, "Colon", ":", 78, 12);
    timer.TimeSecText = Digits(clock, "Seconds", "00", 88, 34);
    manager.dungeonTimer = timer;

    // The clock ends at -8 - 40 = -48, which leaves a gap of 10 above the bar.
    auto& track = Group(canvas, "StepBar", {StepBar::kLength, 14}).At(Anchor::Top, {-8, -58}).Hidden();
    BetweenTopCorners(track.GetRect()).keptClear = track.GetRect().keptAsPicture = true;
    auto& bar = track.GetEntity().Add<StepBar>();
    timer.StepBar01 = Picture(track, "Back", "bar-back").Fill(-3);
    // One image with two holders: the timer and the bar both refer to this fill.
    timer.StepBar02 = bar.fill =
        Picture(track, "Fill", "bar-fill").Fill().Tint(kAccent).Drawn(ui::Image::Mode::FillRight);
    timer.StepBar03 = Icon(track, "crowned-skull:blood", 36).Named("Keeper").At(Anchor::Right, {26, 2});
    // Anchored at the left end, so its offset counts from the start of the track. The spark is its
    // child and travels with it.
    bar.bubble = Group(track, "Bubble").At(Anchor::Left).GetEntity();
    timer.StepBubble = Picture(*bar.bubble, "Spark", "glow", {44, 44}).Tint(kGold).Additive();
    manager.stepBar = bar;
}

}  // namespace ember
