// Strips of the hero's actions as played in the game scene, and the check of the hero's content.
#include <fmt/format.h>

#include "allies/summon_base.h"
#include "combat/object_pool.h"
#include "content/content.h"
#include "content/hero/hit_records.h"
#include "dev/contact_sheet.h"
#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/training_ground.h"
#include "dev/window_tour.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace ember {
namespace {

// Both the number of moments an action lists and the column count given to the contact sheet, so
// one button's captures fill exactly one row.
constexpr int kFrames = 6;

// What DrawActions needs to play one button and caption its frames. The moments must rise, because
// the waits between captures are their differences.
struct Action {
    const char* name;
    std::array<float, kFrames> moments;  // seconds after the press
    // Keeps the button down through all the captures; otherwise it is let go one step after the
    // press.
    bool held = false;
};
using ClassActions = std::array<Action, 1 + Hero::kSkillSlots>;

// Indexed by class, then by button. Entry 0 of a class is its attack and the rest are the skill
// slots, in the order that TrainingGround::KeyOf numbers the buttons. An entry out of place would
// be captioned and timed as another action.
const ClassActions kActions[] = {
    {{{"attack", {0.32f, 0.58f, 1.05f, 1.4f, 1.55f, 2.25f}, true},
      {"dodge", {0.05f, 0.1f, 0.17f, 0.25f, 0.35f, 0.5f}},
      {"fury", {0.15f, 0.35f, 0.6f, 1, 1.5f, 2.5f}},
      {"whirlwind", {0.1f, 0.25f, 0.4f, 0.7f, 1, 1.3f}, true},
      {"earthquake", {0.45f, 0.6f, 0.8f, 1.05f, 1.3f, 1.6f}},
      {"berserk", {0.3f, 0.55f, 0.7f, 0.9f, 1.3f, 2}}}},
    {{{"attack", {0.3f, 0.38f, 0.46f, 0.8f, 1.1f, 1.3f}, true},
      {"slide", {0.1f, 0.25f, 0.45f, 0.65f, 0.75f, 0.95f}},
      {"grenade", {0.3f, 0.6f, 1.5f, 3.2f, 3.5f, 3.8f}},
      {"barrage", {0.22f, 0.43f, 0.58f, 0.78f, 0.94f, 1.28f}},
      {"flying attack", {0.3f, 0.65f, 0.9f, 1.2f, 1.62f, 1.8f}},
      {"sentry", {0.4f, 0.65f, 0.9f, 1.25f, 1.7f, 9.5f}}}},
    {{{"attack", {0.45f, 0.6f, 0.75f, 1.35f, 2, 2.3f}, true},
      {"teleport", {0.05f, 0.15f, 0.3f, 0.55f, 0.65f, 0.85f}},
      {"orb", {0.25f, 0.45f, 0.7f, 1, 1.5f, 2.2f}},
      {"bird", {0.5f, 0.72f, 0.85f, 1, 1.2f, 1.5f}},
      {"hydra", {0.45f, 0.8f, 1.3f, 1.9f, 2.2f, 2.9f}},
      {"meteors", {0.5f, 1.05f, 1.3f, 1.6f, 2.1f, 2.8f}}}},
};
// Indexed by the weapon type less one, so the order must follow eWeaponType from 1 up.
// DrawWardrobe also takes from its length how many types to go through.
constexpr const char* kWeaponNames[] = {"dual", "twohand", "pistol", "heavygun", "wand", "staff"};

// Switches the canvases laid over the screen and leaves those of other spaces alone, so a picture
// loses the play screen's panels but keeps the interface drawn within the world.
void ShowOverlays(bool shown) {
    for (const Ref<ui::Canvas>& canvas : FindComponents<ui::Canvas>())
        if (canvas->space == ui::Canvas::Space::Overlay) canvas->SetEnabled(shown);
}

// Takes over from the game's camera until it is destroyed.
Entity& WatchFromNear(Vec3 middle, float width) {
    Entity& eye = Entity::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    // The box is 2 high and its centre is raised by kUp, so it stands on the given point instead
    // of being half sunk below it.
    camera.Frame(Bounds::FromCenterSize(middle + kUp, {width, 2, width}), 50, 45);
    // Must stay above the priority of the game's camera, or the captures show the game's own view.
    camera.priority = 10;
    return eye;
}

// One row for each button.
void DrawActions(Driver& driver, TrainingGround& ground, const std::string& pngPath) {
    // Weapon types come in pairs, counted from 1: types 1 and 2 give class 0, 3 and 4 class 1, 5
    // and 6 class 2. The heavygun is type 4, and (4 - 1) / 2 = 1.
    const int heroClass = (static_cast<int>(ground.GetHero().WeaponType) - 1) / 2;
    ContactSheet sheet(driver, {320, 200}, kFrames);
    for (int button = 0; button <= Hero::kSkillSlots; ++button) {
        const Action& action = kActions[heroClass][button];
        // The dummies are added anew for each button, so the ground is cleared first; without this
        // they would pile up from row to row.
        ground.Reset();
        // The first class has to stand close to hit, and so does the second class's barrage, which
        // is recognised by its address in the table. The other actions get their dummy at 5.
        ground.AddDummy(heroClass == 0 || &action == &kActions[1][3] ? 2.6f : 5);
        ground.AddDummy(5.5f, -2);

        // Centred ahead of the hero, since the actions reach forward. The eye is not moved again
        // during the row, so a dodge or a slide shows as a change of place from frame to frame.
        Entity& eye = WatchFromNear(ground.GetHero().Position() + TrainingGround::Ahead() * 2.0f, 4.5f);

        driver.SetKey(TrainingGround::KeyOf(button), true);
        // The game must run one step with the key down to notice the press. The moments are
        // counted from the end of this step.
        driver.Step();
        driver.SetKey(TrainingGround::KeyOf(button), action.held);
        float time = 0;
        for (const float moment : action.moments) {
            // Turns moments into waits: 0.32, 0.58 and 1.05 become waits of 0.32, 0.26 and 0.47,
            // as exchange hands back the previous moment while storing the new one.
            driver.Wait(moment - std::exchange(time, moment));
            // Hidden for the capture alone and brought back at once, so the action between two
            // captures runs with the interface as in play.
            ShowOverlays(false);
            sheet.Capture(fmt::format("{} {:.2f} s", action.name, moment));
            ShowOverlays(true);
        }
        // This is the release of the held actions; the others already had their key up after the
        // first step.
        driver.SetKey(TrainingGround::KeyOf(button), false);
        // Gone before the next turn makes its own eye, since two of equal priority would compete
        // for the view.
        eye.DestroyNow();
        driver.Wait(1);
        // This look can outlast the second waited above, and the next row would then begin with
        // it.
        driver.WaitUntil([&] { return !ground.GetHero().bBersekShader; });
    }
    sheet.Save(pngPath);
}

// Only prepares the sheet: the scene is loaded and the hero armed when the stored function runs.
// The name serves both as the sheet's entry and as its file name.
Sheet WeaponSheet(eWeaponType type) {
    const std::string name = fmt::format("skills_{}", kWeaponNames[static_cast<int>(type) - 1]);
    // Captured by copy, because the function runs after this call and its locals are gone.
    return {name, [=](Driver& driver, const std::string& folder) {
                // Loading the scene again before the ground is built gives each sheet the same
                // start, whatever was drawn before it.
                Scenes::Load(kFirstScene);
                TrainingGround ground(driver);
                ground.Wield(type);
                DrawActions(driver, ground, fmt::format("{}/{}.png", folder, name));
            }};
}

// Every button again under a whole set, whose bonuses add effects of their own.
Sheet SetSheet(eItemSetType set) {
    const std::string name = fmt::format("skills_set{}", static_cast<int>(set));
    return {name, [=](Driver& driver, const std::string& folder) {
                Scenes::Load(kFirstScene);
                TrainingGround ground(driver);
                // No class is passed on: DrawActions works it out from the weapon type that the
                // hero has after this call.
                ground.WearSet(set);
                DrawActions(driver, ground, fmt::format("{}/{}.png", folder, name));
            }};
}

// Each costume with a wing, armed, from the front and from behind.
void DrawWardrobe(Driver& driver, const std::string& folder) {
    constexpr int kCostumes = 8;
    constexpr int kWings = 7;
    Scenes::Load(kFirstScene);
    TrainingGround ground(driver);
    Hero_Main& hero = ground.GetHero();
    // Two views for each costume in four columns put two costumes in a row, so 16 captures make 4
    // rows.
    ContactSheet sheet(driver, {320, 280}, 4);
    for (int i = 0; i < kCostumes; ++i) {
        // Eight costumes go through six weapon types, so costumes 6 and 7 come round to types 1
        // and 2 again.
        ground.Wield(static_cast<eWeaponType>(1 + i % std::size(kWeaponNames)));
        hero.ChangeDress(fmt::format("Hero/Costume/Costume_{}", i));
        // There is one wing fewer than costumes: costume 7 wears wing 0 again.
        hero.ChangeWing(fmt::format("Hero/Wing/Wing_{}", i % kWings));
        Entity& eye = WatchFromNear(hero.Position(), 1.8f);
        // The yaws are 180 degrees apart. The hero turns while the eye stays, so both views have
        // the same framing.
        for (const float yaw : {200.0f, 20.0f}) {
            hero.GetEntity().SetRotation(Euler(0, yaw, 0));
            driver.Wait(0.5f);
            ShowOverlays(false);
            sheet.Capture(fmt::format("costume {}, wing {}", i, i % kWings));
            ShowOverlays(true);
        }
        eye.DestroyNow();
    }
    sheet.Save(folder + "/hero_wardrobe.png");
}

// What the play screen shows of the hero's fortunes, in a real level.
void TourFortunes(Driver& driver, const Sightseer& shoot) {
    // Saved before the level is entered, so that the hero plays with this record.
    SavePreparedRecord(12);
    EnterLevel(driver);
    driver.Wait(3);
    Hero& hero = *Hero::Instance();
    heroStat& stat = Record().stat;
    // One blow, made by hand, serves the whole tour. The changes made to it below stay, so the
    // later blows carry the frost as well as the huge damage ratio.
    EnemyWeaponInfo blow;
    blow.enemy = FindComponent<EnemyBase>(true);
    blow.bSkillDamage = true;

    driver.PressKey(Key::Skill2);
    driver.Wait(2);
    // Both health values are lowered together, to 30 percent of the maximum, which gives the
    // potion pressed below something to heal.
    stat.fCurHP = stat.fDestHP = stat.fMaxHP * 0.3f;
    // Adding the negative of the current mana empties it, so Skill3 is pressed with none left,
    // while Skill2 is already cooling down.
    hero.AddMP(-stat.fCurMP);
    driver.PressKey(Key::Potion);
    driver.PressKey(Key::Skill3);
    shoot("cooling", 0.7f);
    // The amount grows with the hero's level, at level 12 to 120, so that it is still enough to
    // level up a stronger record.
    Gamemanager::Instance()->AddXP(static_cast<float>(Record().nLevel) * 10);
    shoot("level_up", 0.9f);
    driver.Wait(4);
    blow.debuffType = DeBuffType_Frost;
    blow.fFrostTime = 1;
    hero.ApplyDamage(&blow);
    shoot("frozen", 0.3f);
    // The freeze lasts 1 second. With the 0.3 of the shot before, this wait outlasts it, and the
    // next blow meets a thawed hero.
    driver.Wait(1);
    // So large a ratio fells the hero whatever health the record gives.
    blow.fDamageRatio = 1000;
    hero.ApplyDamage(&blow);
    shoot("fallen", 2.6f);
    driver.Tap("Die/RStone");
    shoot("revived", 0.7f);
    driver.Wait(3);
    hero.TimeFail();
    shoot("time_out", 2.6f);
    driver.Tap("Die/ContinueExplore");
    driver.Wait(2.5f);
    // With no revivals left, the same blow now leads to defeat instead of the offer taken above.
    hero.nCanNumImmRevival = 0;
    hero.ApplyDamage(&blow);
    shoot("defeated", 2.6f);
}

// Tests the hero's data against the code and assets that it names: clip events, pool templates and
// hit records. The faults found here are logged rather than thrown, so the passes after them still
// run.
void CheckHero(Driver& driver) {
    TrainingGround ground(driver);
    Hero_Main& hero = ground.GetHero();
    hero.AnimatorControl->AnswersAllEvents();
    // A skeleton looks at its clips' events when it first wakes.
    for (const Ref<SummonBase>& skeleton : hero.summons_Omni) skeleton->GetEntity().SetActive(true).SetActive(false);
    for (const ControllerState& state : hero.AnimatorControl->GetController().states) {
        for (const ClipEvent& event : state.clip->Events()) {
            // An event must lie strictly before the end: in a clip of 1.2 seconds, one at 1.2 is
            // reported and one at 1.19 is not.
            if (event.time >= state.clip->length)
                Log::Error("{} ends at its event {}", state.clip->name, event.handler);
        }
    }
    for (const auto& [name, row] : LoadAsset("tables/pools.json").Members())
        if (!LoadTemplate(row["template"].AsString())) Log::Error("the pool {} has no template", name);
    // Building each record on an entity of its own is the whole test; a complaint about a row has
    // to come from AddHitRecord.
    for (const auto& [name, row] : LoadAsset("tables/hit_records.json").Members())
        AddHitRecord(Entity::Create(name), name);
}

// These are built at program start, before a scene exists. That is why WeaponSheet may only format
// a name and store a function.
const Listed<Sheet> kSheets[] = {
    Listed(WeaponSheet(eWeaponType_DoubleHand)), Listed(WeaponSheet(eWeaponType_TwoHand)),
    Listed(WeaponSheet(eWeaponType_Pistol)),     Listed(WeaponSheet(eWeaponType_HeavyGun)),
    Listed(WeaponSheet(eWeaponType_Wand)),       Listed(WeaponSheet(eWeaponType_Staff)),
};
const Listed<Sheet> kSetSheets[] = {
    Listed(SetSheet(eItemSetType_SET01)), Listed(SetSheet(eItemSetType_SET02)), Listed(SetSheet(eItemSetType_SET03)),
    Listed(SetSheet(eItemSetType_SET04)), Listed(SetSheet(eItemSetType_SET05)), Listed(SetSheet(eItemSetType_SET06)),
};
const Listed<Sheet> kWardrobe{{"hero_wardrobe", DrawWardrobe}};
const Listed<WindowTour> kFortunes{{"hero", TourFortunes}};
const Listed<Check> kCheck{{"hero", CheckHero}};
// "xp RATIO" gives the hero that kill's experience, as a monster of that ratio would: enough of it levels it up.
const Listed<ScriptCommand> kExperience{
    {"xp", [](Driver&, const std::string& ratio) { Gamemanager::Instance()->AddXP(std::stof(ratio)); }}};
// "frost SECONDS" freezes the hero for that long, as a champion's frost does, by a blow of the least harm from one of
// the level's monsters.
const Listed<ScriptCommand> kFrost{{"frost", [](Driver&, const std::string& seconds) {
                                        const auto enemies = FindEntity("Enemies")->GetAllInChildren<EnemyBase>();
                                        // The blow needs a monster as its source, so a level that
                                        // has been emptied is refused with a plain message.
                                        if (enemies.empty()) throw DriverError("no monster to freeze the hero");
                                        EnemyBase& enemy = *enemies.front();
                                        // The attack power is zero for this one blow, so that the
                                        // freeze costs as little health as possible, and it is put
                                        // back once the blow has landed.
                                        const Decimal attack = std::exchange(enemy.stat.nAttackPower, Decimal(0));
                                        EnemyWeaponInfo blow;
                                        blow.enemy = enemies.front();
                                        blow.bSkillDamage = true;
                                        blow.debuffType = DeBuffType_Frost;
                                        blow.fFrostTime = std::stof(seconds);
                                        Hero::Instance()->ApplyDamage(&blow);
                                        enemy.stat.nAttackPower = attack;
                                    }}};

}  // namespace
}  // namespace ember
