// The hero's share of the play screen: portrait and bars top left, the action buttons bottom right.
#include "content/game_scene/game_scene.h"
#include "content/hero/hero_content.h"
#include "content/kit/kit.h"
#include "hero/hero.h"
#include "hero/hero_health_bar.h"
#include "items/inventory.h"
#include "platform/modelling/model.h"
#include "platform/scene/entity.h"
#include "platform/ui/model_view.h"
#include "ui/windows/see_through_plates.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kAttackSize = 140;
constexpr float kSkillSize = 84;
constexpr float kArcRadius = 172;
const Vec2 kAttackCentre{-112, 124};  // from the bottom right corner
constexpr Color kShade{0.02f, 0.02f, 0.04f, 0.72f};

Entity& Portrait(Entity& frame, const char* name, std::string_view model) {
    auto& view = Group(frame, name).Fill(5).GetEntity().Add<ui::ModelView>();
    view.viewHeight = 0.85f;
    view.lookHeight = 1.62f;
    view.yaw = -22;
    AttachModel(view.Stage(), model);
    return view;
}

void AddVitals(Entity& healthBar) {
    auto& bars = healthBar.Add<HeroHealthBar>();
    auto& corner = Group(healthBar, "Vitals", {360, 76}).At(Anchor::TopLeft, {16, -12});
    corner.GetRect().keptClear = true;  // loot plates pass under the hero's bars

    auto& health = Bar(corner, "Health", Color::Hex(0xffb0a0), {280, 28});
    Frame(health).At(Anchor::TopRight, {0, -6}).keptAsPicture = true;
    bars.DestHealthBar = health.Named("Target");
    Entity& trough = Frame(health).GetEntity();
    bars.HealthBar =
        Picture(trough, "Fill", health.sprite).Fill(health.GetRect().margin).Drawn(health.mode).Tint(kHealth);
    bars.HeathText = HudValue(trough, "Text").Font(18).Fill();

    bars.ManaBar = Bar(corner, "Mana", kMana, {248, 24});
    ui::Rect& manaTrough = Frame(*bars.ManaBar).At(Anchor::TopRight, {-32, -38});
    manaTrough.keptAsPicture = true;
    bars.ManaText = HudValue(manaTrough.GetEntity(), "Text").Font(kSmallFont).Fill();

    auto& frame = Picture(corner, "Portrait", "slot", Vec2(76)).At(Anchor::Left);
    bars.man = Portrait(frame, "Man", "hero/man");
    bars.female = Portrait(frame, "Woman", "hero/woman");
    Picture(frame, "Edge", "slot-frame").Fill().Tint(kBronze);
    bars.LevelText = HudValue(frame, "Level").Font(kSmallFont).Tint(kGold).Size({72, 22}).At(Anchor::Bottom, {0, 1});
}

// A round plate whose child "Button" shows the icon and takes the finger over the whole plate.
ui::Button& ActionButton(Entity& plate, Sprite icon, float size, Key key) {
    auto& picture = Picture(plate, "Button", std::move(icon)).Fill();
    picture.inset = size * 0.19f;
    auto& button = picture.GetEntity().Add<ui::Button>();
    ShowKey(button, key);
    return button;
}

// Covers change often, so the plate's picture ends below them.
ui::Image& Cover(Entity& plate, std::string name, Color color) {
    auto& cover = Picture(plate, std::move(name), "disc").Fill(5).Tint(color);
    cover.GetRect().drawnApart = true;
    return cover;
}

void AddCooldownCover(Entity& plate, std::string name) {
    Cover(plate, std::move(name), kShade).Drawn(ui::Image::Mode::FillAnticlockwise).fill = 0;
}

ui::Image& Plate(Entity& parent, std::string name, float size, Vec2 centre) {
    auto& plate = Picture(parent, std::move(name), "round-button", Vec2(size)).At(Anchor::BottomRight, centre);
    plate.GetRect().pivot = Vec2(0.5f);
    plate.GetRect().keptClear = true;  // loot plates pass under the whole plate, its lock included
    plate.GetRect().keptAsPicture = true;
    return plate;
}

void AddSkillButton(Entity& buttons, int slot) {
    constexpr Key kKeys[] = {Key::Skill1, Key::Skill2, Key::Skill3, Key::Skill4, Key::Skill5};
    const float angle = (196 - 31 * static_cast<float>(slot - 1)) * kDegToRad;
    const Vec2 centre = kAttackCentre + Vec2(std::cos(angle), std::sin(angle)) * kArcRadius;
    auto& plate = Plate(buttons, SkillPlateName(slot), kSkillSize, centre);

    auto& icon = Area(plate, "icon");
    ActionButton(icon, "", kSkillSize, kKeys[slot - 1]);
    Cover(icon, "NoMana", {0.08f, 0.2f, 0.75f, 0.6f}).Hidden();
    AddCooldownCover(icon, "Cooltime");
    HudValue(icon, "Text").Font(24).Fill().Hidden();
    if (slot == 1) return;
    auto& lock = Cover(plate, "Lock", kShade.WithAlpha(0.45f)).Hidden();
    Icon(lock, "padlock:#7c8494", 32);
}

void AddActionButtons(GameScene& scene) {
    auto& buttons = Area(scene.hud, std::string(kActionPlates));
    ActionButton(Area(Plate(buttons, std::string(kAttackPlate), kAttackSize, kAttackCentre), "icon"), "", kAttackSize,
                 Key::Attack);
    for (int slot = 1; slot <= Hero::kSkillSlots; ++slot) AddSkillButton(buttons, slot);

    constexpr float kPotionSize = 72;
    auto& potion = Plate(buttons, std::string(kPotionPlate), kPotionSize, {-378, 72});
    ActionButton(potion, "health-potion:ruby", kPotionSize, Key::Potion);
    AddCooldownCover(potion, "CoolTime");
    auto& count =
        HudValue(potion, "Count", "0").Font(18).Align(Anchor::Right).Size({56, 24}).At(Anchor::TopRight, {2, 2});
    scene.root.GetInChildren<Inventory>(true)->textHealingPosionCount = count;
}

// The column of buttons on the right, from the menu's down to the attack's, and the map in the corner above them
// clear the view of a foe under them.
void AddSeeThroughPlates(GameScene& scene) {
    auto& plates = scene.hud.Add<SeeThroughPlates>();
    plates.enemies = scene.root.Find("Enemies");
    for (const std::string_view group :
         {kActionPlates, std::string_view("WeaponTabs"), std::string_view("ModeButtons")}) {
        for (const Ref<Entity>& plate : scene.hud.Find(group)->Children()) plates.Add(*plate);
    }
    plates.Add(*scene.hud.Find("MenuButton"));
    plates.Add(*scene.hud.Find("MiniMapPanel"));
}

}  // namespace

void AddHeroHud(GameScene& scene) {
    AddVitals(scene.healthBar);
    AddActionButtons(scene);
    AddSeeThroughPlates(scene);  // after the class tabs, the mode buttons and the map
}

}  // namespace ember
