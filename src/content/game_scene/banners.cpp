/*
 * Builds the banners that drop in near the top of the screen: the level's title, two alarms and
 * four notices of new skills. AddBanners creates them all on one canvas and stores the title and
 * the tweens in the manager, through which they are played later. The ribbons share one place, so
 * two shown together would cover each other.
 */
#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "game/title.h"
#include "ui/skills/skill_sheet.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kBannerTop = -150;
// On a tall screen a banner is wider than the room between the top corners, and the message log stands at its height:
// it goes below both.
constexpr float kBannerDropWhenNarrow = 363;

ui::Stack& Ribbon(Entity& parent, std::string name, float width) {
    auto& ribbon = Column(parent, std::move(name)).Spacing(2).Padding({96, 14}).Width(width);
    Background(ribbon, "banner");
    ribbon.GetRect().keptClear = true;  // damage numbers and name plates pass under a banner while it shows
    ribbon.GetRect().keptAsPicture = true;
    // On a narrow screen the ribbon goes from -150 to -150 - 363 = -513.
    ribbon.GetRect().shiftWhenNarrow = {0, -kBannerDropWhenNarrow};
    return ribbon.At(Anchor::Top, {0, kBannerTop});
}

// Three tweens work on nested objects: one brings in the ribbon, one the challenge mark, and
// EndTween moves the frame that holds both, so they leave together.
Title& AddTitle(Entity& canvas) {
    auto& frame = Area(canvas, "Title");
    auto& title = frame.GetEntity().Add<Title>();
    title.EndTween = Tweened(frame, {0, 40});
    // With a scale of 1 the frame keeps its size and only shifts.
    title.EndTween->closedScale = 1;

    auto& ribbon = Ribbon(frame, "Banner", 720);
    title.StartTween = Tweened(ribbon);
    title.StartTween->seconds = 0.5f;
    title.textDungeonName = HeadingValue(ribbon, "DungeonName").Font(44).OneLine();
    title.textFloor = HudValue(ribbon, "Floor").Font(24);

    auto& mark = Row(frame, "Challenge").Padding({20, 6}).At(Anchor::Top, {0, kBannerTop + 48});
    Background(mark, "pill");
    // The mark is not made by Ribbon, so it must repeat the same drop. It then goes from -102 to
    // -465 and stays 48 above the ribbon's place.
    mark.GetRect().shiftWhenNarrow = {0, -kBannerDropWhenNarrow};
    mark.GetRect().keptClear = mark.GetRect().keptAsPicture = true;
    Icon(mark, "laurels:gold", 32);
    Label(mark, "Game_ChallengeMode").Face(Typeface::Bold).Tint(kAccent);
    title.ChallangeTween = Tweened(mark);
    return title;
}

ui::Tween& AddAlarm(Entity& canvas, std::string name, Sprite icon, const std::string& key, Color color) {
    auto& ribbon = Ribbon(canvas, std::move(name), 820);
    auto& line = Row(ribbon).Spacing(16);
    Icon(line, std::move(icon), 52);
    Localized(HudValue(line, "Text"), key).Face(Typeface::Heading).Font(34).OneLine().Tint(color);
    ui::Tween& tween = Tweened(ribbon);
    // Closed is larger than open, so the alarm shrinks into place.
    tween.closedScale = 1.3f;
    return tween;
}

// The outer area starts hidden, while the returned tween belongs to the ribbon inside it: the
// ribbon cannot be seen until the area is shown.
ui::Tween& AddUnlockBanner(Entity& canvas, std::string name, std::initializer_list<eSkillTpye> skills) {
    auto& ribbon = Ribbon(Area(canvas, std::move(name)).Hidden(), "Banner", 720).Spacing(8);
    Subheading(ribbon, "Game_NewSkills").Font(28).Tint(kGold);
    auto& row = Row(ribbon).Align(Anchor::Top);
    // Three entries of 168 take 504 of the ribbon's 720; a fourth would bring them to 672 and run
    // into the padding of 96.
    for (const eSkillTpye kind : skills) {
        const SkillSheet& skill = SheetOf(kind);
        auto& entry = Column(row, skill.nameKey).Spacing(2).Width(168);
        Icon(entry, skill.icon, 56);
        Label(entry, skill.nameKey).Font(18).OneLine().Align(Anchor::Center);
    }
    return Tweened(ribbon, {0, 24});
}

}  // namespace

void AddBanners(Entity& canvas, Gamemanager& manager) {
    manager.title = AddTitle(canvas);
    manager.DKAppearText = AddAlarm(canvas, "KeeperBanner", "crowned-skull:blood", "Game_Keeper", kBad);
    manager.WaveText = AddAlarm(canvas, "WaveBanner", "vortex:shadow", "TimeSpace", Color::Hex(0xd2a8ff));
    // These lists are written out by hand, so a skill that moves to another level has to be moved
    // here too.
    manager.Lv5Open = AddUnlockBanner(canvas, "Lv5Open", {skillType_Fury, skillType_Grenade, skillType_Orb});
    manager.Lv10Open = AddUnlockBanner(canvas, "Lv10Open", {skillType_WhirlWind, skillType_Nansa, skillType_FireBird});
    manager.Lv15Open =
        AddUnlockBanner(canvas, "Lv15Open", {skillType_Earthquake, skillType_FlyingAttack, skillType_Hydra});
    manager.Lv20Open = AddUnlockBanner(canvas, "Lv20Open", {skillType_OmniMode, skillType_Sentry, skillType_Meteo});
}

}  // namespace ember
