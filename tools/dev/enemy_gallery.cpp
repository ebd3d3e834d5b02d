// Pictures of the enemies as they fight, and a script command that calls one in.
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "combat/enemy_skill_effects.h"
#include "content/content.h"
#include "dev/contact_sheet.h"
#include "dev/enemy_yard.h"
#include "dev/level_tour.h"
#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_skills.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/surroundings.h"
#include "enemies/wave_manager.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "items/item_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/modelling/model.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace ember {
namespace {

constexpr IVec2 kCell{320, 200};
constexpr int kColumns = 6;

// The yard, seen as in play but closer, and without the HUD.
class Stage {
public:
    explicit Stage(Driver& driver) : driver(driver), yard((Scenes::Load(kFirstScene), driver)) {
        Gamemanager::Instance()->Canvas_Overlay->Get<ui::Canvas>()->SetEnabled(false);
        if (const Ref<Entity> countdown = LevelNode("Canvas(Level)")) countdown->Get<ui::Canvas>()->SetEnabled(false);
        Watch(0, 5);
        camera.priority = 10;
    }

    void Watch(float ahead, float width) {
        camera.Frame(Bounds::FromCenterSize(HeroPosition() + TrainingGround::Ahead() * ahead + kUp, {width, 2, width}),
                     50, 45);
    }

    // One row: a picture now, and then one every so many seconds.
    void Film(ContactSheet& sheet, const std::string& label, float secondsApart) {
        for (int frame = 0; frame < kColumns; ++frame) {
            driver.Wait(secondsApart);
            sheet.Capture(frame == 0 ? label : "");
        }
    }

    // Every kind in turn alone in the yard, so far ahead of the hero and turned towards the camera, into one sheet.
    template <class Show>
    void EachKind(float ahead, const std::string& png, Show show) {
        ContactSheet sheet(driver, {220, 220}, 8);
        for (const std::string& kind : EnemyKindNames()) {
            yard.Clear();
            EnemyBase& enemy = yard.SpawnStill(kind, ahead);
            enemy.GetEntity().SetRotation(Euler(0, 200, 0));
            driver.Wait(0.3f);
            show(enemy);
            sheet.Capture(kind);
        }
        sheet.Save(png);
    }

    Driver& driver;
    EnemyYard yard;
    Camera& camera = Entity::Create("Eye").Add<Camera>();
};

// Each attack clip of each kind, played at a hero who stands still.
void DrawAttacks(Stage& stage, const std::vector<std::string>& kinds, const std::string& png) {
    ContactSheet sheet(stage.driver, kCell, kColumns);
    for (const std::string& kind : kinds) {
        for (int code = EnemyBase::kAttackCode; code < EnemyBase::kHitCode; ++code) {
            stage.yard.Clear();
            const bool fromAfar = code >= EnemyBase::kRangeAttackCode && code < EnemyBase::kSpecial05Code;
            EnemyBase& enemy = stage.yard.SpawnStill(kind, 0);
            if (!enemy.AnimatorControl->GetController().HasCode("state", code)) {
                code += 9 - code % 10;
                continue;
            }
            const float distance = fromAfar ? 7 : std::sqrt(enemy.fAttackMinRange);
            enemy.GetEntity().SetPosition(HeroPosition() + TrainingGround::Ahead() * distance);
            enemy.LookAtTarget();
            enemy.AnimatorControl->SetInteger("state", code);
            stage.Watch(distance / 2, 2.5f + distance * 0.5f + enemy.HealthBarOffset.y * 0.4f);
            const Controller& controller = enemy.AnimatorControl->GetController();
            const float length = controller.states[controller.Match({{"state", code}})].clip->length;
            stage.Film(sheet, fmt::format("{} {}", kind, code), (length + (fromAfar ? 0.7f : 0)) / kColumns);
        }
    }
    sheet.Save(png);
}

void DrawAllAttacks(Driver& driver, const std::string& folder) {
    constexpr int kMonstersPerSheet = 5;
    Stage stage(driver);
    std::vector<std::string> monsters;
    for (const std::string& kind : EnemyKindNames()) {
        monsters.push_back(kind);
        if (kind.starts_with("Enemy_") && std::ssize(monsters) < kMonstersPerSheet) continue;
        DrawAttacks(stage, monsters, fmt::format("{}/attacks_{}.png", folder, monsters.back()));
        monsters.clear();
    }
}

void DrawChampions(Driver& driver, const std::string& folder) {
    Stage stage(driver);
    ContactSheet sheet(driver, kCell, kColumns);
    stage.Watch(1.5f, 7);
    const std::vector<std::vector<std::string>> loadouts{
        {"ElectroBall", "HealthUP"}, {"ElectroBeam", "PowerUP"}, {"FireShield", "SpeedUP"}, {"Frost"}, {"GroundFire"}};
    for (const auto& skills : loadouts) {
        stage.yard.Clear();
        EnemyBase& enemy = stage.yard.SpawnStill("Enemy_MaskedOrc", 4);
        enemy.GetEntity().SetLocalScale(Vec3(1.6f));
        for (const std::string& name : skills) stage.yard.CastOnce(enemy, name);
        stage.Film(sheet, skills.front(), skills.front() == "FireShield" ? 0.25f : 0.65f);
    }

    stage.yard.Clear();
    stage.Watch(4, 5);
    EnemyBase& champion = stage.yard.Spawn("Enemy_Skeleton01", 3);
    champion.ChangeChampionMonster({}, nullptr, 0);
    driver.Wait(0.5f);
    stage.yard.StrikeDownTo(champion, 0.6f);
    stage.Film(sheet, "champion", 0.1f);
    stage.yard.StrikeDownTo(champion, 0);
    stage.Film(sheet, "death", 0.15f);
    driver.Wait(3.6f);
    stage.Film(sheet, "dissolve", 0.6f);
    sheet.Save(folder + "/champions.png");
}

// Every kind as it lies once it has fallen, seen as in play, to show a body that sinks into the floor or lies propped
// up in the air.
void DrawFallen(Driver& driver, const std::string& folder) {
    constexpr float kAhead = 4, kLongestFall = 2;
    Stage stage(driver);
    stage.EachKind(kAhead, folder + "/fallen.png", [&](EnemyBase& enemy) {
        enemy.isSummon = true;  // which drops nothing over the body
        stage.yard.StrikeDownTo(enemy, 0);
        driver.Wait(kLongestFall);
        const Bounds body = PosedBounds(enemy.GetEntity());
        stage.camera.Frame(Bounds::FromCenterSize(body.Center(), body.Size() * 1.3f + Vec3(0.6f)), 50, 45);
    });
}

// Every kind through the same camera, so that their sizes compare.
void DrawLineUp(Driver& driver, const std::string& folder) {
    constexpr float kClearOfHero = 9;
    Stage stage(driver);
    stage.EachKind(kClearOfHero, folder + "/enemies.png", [&](EnemyBase& enemy) {
        stage.camera.Frame(Bounds::FromCenterSize(enemy.Position() + kUp * 1.6f, Vec3(3)), 35, 45);
    });
}

// Whether the hero stays in sight inside what the enemies cast on it and behind the bodies of big ones: a champion's
// frost nova, each keeper's attacks, and a keeper alive and fallen between the hero and the eye. A sheet a keeper.
void DrawHeroInTheWay(Driver& driver, const std::string& folder) {
    constexpr float kNear = 3.2f;
    Stage stage(driver);
    const auto watchHero = [&] { stage.Watch(0, kNear); };
    ContactSheet bodies(driver, {400, 250}, kColumns);

    stage.yard.Clear();
    EnemyBase& champion = stage.yard.SpawnStill("Enemy_MaskedOrc", 2.5f);
    stage.yard.CastOnce(champion, "Frost");
    for (const Ref<ESPool_Frost>& frost : FindComponents<ESPool_Frost>())
        frost->GetEntity().SetPosition(HeroPosition());
    watchHero();
    driver.Wait(2.6f);
    stage.Film(bodies, "frost nova", 0.1f);

    // Between the hero and the eye, so that their bodies cover the hero's: a keeper and a golem, standing and falling.
    // The keeper is filmed before its portal opens where it fell.
    const auto filmFall = [&](const std::string& kind, const std::string& name, float secondsApart) {
        stage.yard.Clear();
        watchHero();
        EnemyBase& body = stage.yard.SpawnStill(kind, 0);
        body.GetEntity().SetPosition(HeroPosition() + glm::normalize(Flat(-stage.camera.GetEntity().Forward())));
        body.stat.fXpRatio = 0;
        driver.Wait(0.3f);
        bodies.Capture(name + " before the hero");
        stage.yard.StrikeDownTo(body, 0);
        for (int frame = 1; frame < kColumns; ++frame) {
            driver.Wait(secondsApart);
            bodies.Capture(frame == 1 ? "fallen " + name : "");
        }
    };
    filmFall("Demon_Juggernaut", "keeper", 0.15f);
    filmFall("Enemy_Golem", "golem", 0.6f);
    bodies.Save(folder + "/hero_in_the_way.png");

    for (const char* kind : {"Demon_Evil", "Demon_Necromancer", "Demon_Juggernaut"}) {
        ContactSheet sheet(driver, {400, 250}, kColumns);
        for (int code = EnemyBase::kAttackCode; code < EnemyBase::kHitCode; ++code) {
            stage.yard.Clear();
            EnemyBase& enemy = stage.yard.SpawnStill(kind, 0);
            if (!enemy.AnimatorControl->GetController().HasCode("state", code)) {
                code += 9 - code % 10;
                continue;
            }
            const bool fromAfar = code >= EnemyBase::kRangeAttackCode && code < EnemyBase::kSpecial05Code;
            const float distance = fromAfar ? 6 : std::sqrt(enemy.fAttackMinRange);
            enemy.GetEntity().SetPosition(HeroPosition() + TrainingGround::Ahead() * distance);
            enemy.LookAtTarget();
            enemy.AnimatorControl->SetInteger("state", code);
            watchHero();
            const Controller& controller = enemy.AnimatorControl->GetController();
            const float length = controller.states[controller.Match({{"state", code}})].clip->length;
            stage.Film(sheet, fmt::format("{} {}", kind, code), (length + (fromAfar ? 0.7f : 0)) / kColumns);
        }
        sheet.Save(fmt::format("{}/hero_in_the_way_{}.png", folder, kind));
    }
}

// "enemy KIND [AHEAD [RIGHT [champion]]]" puts one beside the hero, who must stand in a level.
void SpawnCommand(Driver&, const std::string& rest) {
    std::istringstream words(rest);
    std::string kind, rank;
    float ahead = 6, right = 0;
    words >> kind >> ahead >> right >> rank;
    EnemyBase& enemy = PlaceEnemy(kind, ahead, right);
    if (rank == "champion") enemy.ChangeChampionMonster({}, nullptr, 0);
}

// "enemy-cast SKILL" has every monster of the level cast that champion skill at once, such as "FireShield".
void CastCommand(Driver&, const std::string& skill) {
    for (const Ref<EnemyBase>& enemy : FindEntity("Enemies")->GetAllInChildren<EnemyBase>()) CastSkill(*enemy, skill);
}

const Listed<ScriptCommand> kCast{{"enemy-cast", CastCommand}};
const Listed<Sheet> kLineUp{{"enemies_all", DrawLineUp}};
const Listed<Sheet> kFallen{{"enemies_fallen", DrawFallen}};
const Listed<Sheet> kAttacks{{"enemies_attacks", DrawAllAttacks}};
const Listed<Sheet> kChampions{{"enemies_champions", DrawChampions}};
const Listed<Sheet> kHeroInTheWay{{"hero_in_the_way", DrawHeroInTheWay}};
const Listed<ScriptCommand> kSpawn{{"enemy", SpawnCommand}};
// "clear-enemies" takes the level's monsters away, so that one placed afterwards fights alone; the floor's keeper
// stays, to be called in later.
const Listed<ScriptCommand> kClear{{"clear-enemies", [](Driver&, const std::string&) {
                                        const auto* spawner = Gamemanager::Instance()->heroAndDKSpawner.Get();
                                        for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) {
                                            if (!spawner || !spawner->DKEnemy ||
                                                &spawner->DKEnemy->GetEntity() != enemy.Get())
                                                enemy->DestroyNow();
                                        }
                                    }}};
// "wound-enemies SHARE" leaves every monster of the level with that share of its HP, so that a keeper falls soon.
const Listed<ScriptCommand> kWound{{"wound-enemies", [](Driver&, const std::string& share) {
                                        for (const Ref<EnemyBase>& enemy :
                                             FindEntity("Enemies")->GetAllInChildren<EnemyBase>())
                                            enemy->currentHP = enemy->stat.nMaxHP * Decimal(std::stof(share));
                                    }}};
// "clear-wave [ID...]" wins an arena at once: its monsters and portals go, the bosses hold back rare items of those
// kinds, and the arena ends as its last phase's clear ends it, with its chest, its exit portal and the held-back items
// falling by the way out. The hero then stands between the chest and the portal.
const Listed<ScriptCommand> kClearWave{
    {"clear-wave", [](Driver& driver, const std::string& ids) {
         const Ref<WaveManager> wave = WaveManager::Instance();
         if (!wave) throw DriverError("clear-wave wants an arena");
         wave->StopAllRoutines();
         wave->WavePortals->SetActive(false);
         for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) enemy->DestroyNow();
         std::istringstream words(ids);
         for (int id = 0; words >> id;)
             Gamemanager::Instance()->delayDropItems.push_back(
                 ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), 4, eRarity_Rare, false));
         wave->ClearWave();
         const Vec3 chest = wave->dummy_chest->Position();
         const Vec3 portal = wave->dummy_exitportal->Position();
         MoveHeroTo(driver, (chest + portal) * 0.5f);
         fmt::print("chest {:.1f} {:.1f}, portal {:.1f} {:.1f}\n", chest.x, chest.z, portal.x, portal.z);
     }}};
// "keeper" calls the floor's keeper in, as the last step of the floor bar does.
const Listed<ScriptCommand> kKeeper{
    {"keeper", [](Driver&, const std::string&) { Gamemanager::Instance()->DungeonKeeper_Gen(); }}};
// "countdown SECONDS" leaves the level's countdown that many seconds, to reach its end without waiting it out.
const Listed<ScriptCommand> kCountdown{{"countdown", [](Driver&, const std::string& seconds) {
                                            const int left = std::stoi(seconds);
                                            if (left < 0) throw DriverError("the seconds cannot be negative");
                                            Gamemanager::Instance()->dungeonTimer->SetTimeLeft(left);
                                        }}};

}  // namespace
}  // namespace ember
