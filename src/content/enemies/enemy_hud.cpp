/*
 * Lays out the enemies' part of the HUD: the template of the health bar, the track of the arena's
 * phases and the bar at the top of the screen. Each builder makes its pictures with the kit and
 * hands them to a component, which keeps references to the parts that change. The track and the
 * top bar's panel start hidden.
 */
#include <fmt/format.h>

#include "content/enemies/enemy_parts.h"
#include "content/kit/kit.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_top_bar.h"
#include "enemies/wave_progress.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

using kit::Anchor;

void BuildHealthBar(Entity& bar) {
    ui::Rect::Of(bar).size = {110, 17};
    // A champion's bar is twice as wide and stands high: it must not run through the keeper's name at the top.
    ui::Rect::Of(bar).givesWay = true;
    bar.Add<ui::Image>().Tint({0.03f, 0.02f, 0.02f, 0.8f});
    // The margin of 2.5 leaves the dark backing visible as a rim: the fill takes 105 by 12 of the
    // 110 by 17.
    bar.Add<EnemyHealthBar>().HealthImage = kit::Picture(bar, "Fill", "").Drawn(ui::Image::Mode::FillRight).Fill(2.5f);
}

Entity& AddPhaseMarker(Entity& track, int phase) {
    const bool boss = phase == 5;
    auto& marker = kit::Picture(track, fmt::format("Phase{}", phase), "round-button", Vec2(66)).At(Anchor::Left);
    // With the pivot in its middle, a marker is centred on the point where it is put, here the
    // left end of the track.
    marker.GetRect().pivot = Vec2(0.5f);
    // A negative margin reaches outwards: the ring is 78 across round a button of 66.
    kit::Picture(marker, "Phase", "highlight-round").Tint(kit::kAccent).Fill(-6);
    if (boss)
        kit::Icon(marker, "crowned-skull:blood", 46).At(Anchor::Center);
    else
        kit::HudValue(marker, "Number", std::to_string(phase)).Font(36).Fill();
    return marker;
}

}  // namespace

void RegisterEnemyHealthBar() {
    RegisterTemplate(EnemyHealthBar::kTemplatePath, BuildHealthBar);
}

// On a tall screen the arena's track stands below the boosts' badges, which stand under the purse, and the keeper's
// bar below the track's phase marks.
constexpr float kBelowBoostBadges = 40;

void AddWaveProgress(Entity& hud) {
    constexpr float kWidthOnScreen = 480;
    const Vec2 size{WaveProgress::nBarSize, 34};
    Entity& root = kit::Group(hud, "WaveProgress", size).At(Anchor::Top, {0, -20}).Hidden();
    ui::Rect& place = kit::BetweenTopCorners(ui::Rect::Of(root), kBelowBoostBadges);
    place.keptClear = place.keptAsPicture = true;
    // The track is laid out in the units of WaveProgress and then shrunk or stretched as a whole.
    // Were nBarSize 960, the scale would be 0.5 and the 34 of height would show as 17.
    root.SetLocalScale(Vec3(kWidthOnScreen / size.x));

    auto& progress = root.Add<WaveProgress>();
    progress.ProgressImage = kit::Bar(root, "Progress", kit::kAccent, size);
    Entity& track = kit::Frame(*progress.ProgressImage).At(Anchor::Center).GetEntity();
    int phase = 0;
    // Counts up before use, so the first marker is phase 1, and the fifth gets the skull in place
    // of a number.
    for (Ref<Entity>& marker : progress.phaseBar) marker = AddPhaseMarker(track, ++phase);
}

void AddEnemyTopBar(Entity& hud) {
    Entity& holder = kit::Group(hud, "EnemyTopBar", {360, 44}).At(Anchor::Top, {0, -96});
    ui::Rect& place = kit::BetweenTopCorners(ui::Rect::Of(holder), kBelowBoostBadges);
    place.keptClear = true;  // loot plates pass under the boss's bar
    place.keptAsPicture = true;
    auto& bar = holder.Add<EnemyTopBar>();
    // The component sits on the holder, which stays on, and only this panel is hidden, so the bar
    // can be shown and hidden through `root`.
    Entity& panel = kit::Area(holder, "Panel").Hidden();
    bar.root = panel;
    bar.MonsterName = kit::HudValue(panel, "MonsterName").Font(18).Tint(kit::kGold).Across(Anchor::Top).Height(24);

    bar.HealthBarBack = kit::Bar(panel, "Health", kit::kInk, {360, 18});
    Entity& trough = kit::Frame(*bar.HealthBarBack).At(Anchor::Bottom).GetEntity();
    // Takes the sprite and the margin of the bar behind it, so the two keep the same shape if that
    // one is restyled.
    bar.HealthBar = kit::Picture(trough, "Front", bar.HealthBarBack->sprite)
                        .Tint(kit::kHealth)
                        .Drawn(ui::Image::Mode::FillRight)
                        .Fill(bar.HealthBarBack->GetRect().margin);
}

}  // namespace ember
