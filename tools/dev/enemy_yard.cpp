/*
 * Runs a yard on top of the training ground where enemies are spawned, made to cast and struck on
 * command. Clear does the groundwork: it empties the yard, resets the ground and makes the strike
 * that StrikeDownTo deals, so the constructor ends with it. PlaceEnemy and CastSkill need no yard
 * and also serve in an ordinary level.
 */
#include "dev/enemy_yard.h"

#include "dev/driver.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_skills.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "platform/core/assets.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "ui/windows/step_bar.h"

namespace ember {

std::vector<std::string> EnemyKindNames() {
    std::vector<std::string> names;
    for (const auto& [name, row] : LoadAsset("enemies/kinds.json").Members()) names.push_back(name);
    return names;
}

EnemyBase& PlaceEnemy(const std::string& kind, float ahead, float right) {
    const Vec3 wanted = HeroPosition() + LookRotation(TrainingGround::Ahead()) * Vec3(right, 0, ahead);
    // Looks for walkable ground within 10 of the wanted place. Spawn below takes its place as it
    // is.
    const auto place = GetValidPointOnNavMesh(wanted, 10);
    if (!place || !EnemyTemplate(kind)) throw DriverError("no such enemy, or no place for it");
    return *CreateEnemy(EnemyTemplate(kind), *place).Get<EnemyBase>();
}

EnemyYard::EnemyYard(Driver& driver) : driver(driver), ground(driver) {
    FindEntity("TrainingGround")->Add<NavSurface>();
    for (const ItemPtr& item : Record().MyEquipedList) {
        item->fAddHPbyLevel = 10'000;
        item->fAvoidRatio = 0;
    }
    // Has to follow the loop, so that the hero's stats take in the changed items.
    MyInfo::Instance().UpdateStat();
    Clear();
}

EnemyBase& EnemyYard::Spawn(const std::string& kind, float ahead, float right) {
    const Vec3 place = HeroPosition() + LookRotation(TrainingGround::Ahead()) * Vec3(right, 0, ahead);
    return *CreateEnemy(EnemyTemplate(kind), place).Get<EnemyBase>();
}

EnemyBase& EnemyYard::SpawnStill(const std::string& kind, float ahead, float right) {
    EnemyBase& enemy = Spawn(kind, ahead, right);
    // The enemy starts with the next frame, so one must pass before there are routines to stop.
    driver.Step();
    enemy.StopAllRoutines();
    enemy.state = EnemyBase::State_Idle;
    enemy.LookAtTarget();
    return enemy;
}

void CastSkill(EnemyBase& enemy, const std::string& skillName) {
    const auto skill = Instantiate(EnemySkillTemplate(skillName), enemy.GetEntity()).Get<EnemySkillBase>();
    // Set before Init and Process, so that neither sees the skill's usual times.
    if (const auto active = skill.As<ActiveEnemySkill>()) active->fMinChampSkillTime = active->fMaxChampSkillTime = 0;
    skill->Init(enemy);
    skill->Process();
}

void EnemyYard::CastOnce(EnemyBase& enemy, const std::string& skillName) {
    CastSkill(enemy, skillName);
}

void EnemyYard::Clear() {
    for (const Ref<Entity>& enemy : LevelNode("Enemies")->Children()) enemy->DestroyNow();
    while (const Ref<Entity> portal = FindEntity("ExitPortal")) portal->DestroyNow();
    // The level's own boss is gone, and must never be called.
    Gamemanager::Instance()->stepBar->ResetStepBar(10'000);
    ground.Reset();
    ground.GetHero().RefillVitals();

    // There is no strike yet when the constructor calls this. A new one each time drops whatever a
    // caller changed through Hit().
    if (hit) hit->GetEntity().DestroyNow();
    hit = Entity::Create("Strike").SetPosition(HeroPosition()).Add<HeroWeaponInfo>();
    hit->Attacker = ground.GetHero().GetEntity();
}

void EnemyYard::MoveHero(Vec3 position) {
    ground.GetHero().GetEntity().SetPosition(position);
}

void EnemyYard::StrikeDownTo(EnemyBase& enemy, float share) {
    enemy.Invincible = false;
    // So much HP that the hit's own damage hardly counts.
    enemy.stat.nMaxHP = 1'000'000'000;
    // A share of 0.6 leaves about 600 million before the hit. At 0 a sliver of HP stays for the
    // hit to take, so that the enemy dies by a real strike.
    enemy.currentHP = share > 0 ? enemy.stat.nMaxHP * Decimal(share) : Decimal(0.001f);
    enemy.SetDamage(*hit);
}

}  // namespace ember
