#include <algorithm>

#include "enemies/enemy_base.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_skills.h"
#include "enemies/escort_grid.h"
#include "enemies/surroundings.h"
#include "game/waypoint.h"
#include "platform/core/draw.h"
#include "platform/render/material.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

void LightAsChampion(EnemyBase& enemy) {
    enemy.SetRimLight(FindShader("Corvane/RimLight"), Color{0, 0, 1, 1}, 1.5f);
}

}  // namespace

void EnemyBase::EnrichLoot() {
    for (int* weight : {&TC.Enchant, &TC.nEpic, &TC.nUnique, &TC.nSet}) *weight *= 2;
    for (int* weight : {&TC.Weapon, &TC.Armor, &TC.Accessory, &TC.Relic}) *weight *= 3;
}

void EnemyBase::ChangeChampionMonster(const Template& JuniorPrefab, Ref<Waypoint> way, int nNumJunior) {
    GetEntity().SetLocalScale(Vec3(1.6f));
    stat.ScaleAttack(1.1f);
    stat.ScaleMaxHP(4);
    stat.fHitResist = 0.5f;
    stat.fXpRatio = 10;
    nNumTCPick = 5;
    EnrichLoot();
    fFindRange *= 1.2f;
    CreateSkills(true);
    LightAsChampion(*this);
    if (HealthBar) {
        HealthBar->SetChampionBar();
        HealthBarOffset.y *= 1.5f;
        HealthBar->SetSize(2 * HealthBarSize);
    }

    CreateJuniors(JuniorPrefab, nNumJunior);
    if (!way) return;
    for (const Ref<Entity>& junior : juniorList) way->AddEnemy(*junior);
}

// A place where a body already stands, such as one of the escort that a gargoyle champion's kind comes with, passes
// to the next offset.
void EnemyBase::CreateJuniors(const Template& JuniorPrefab, int nNumJunior) {
    const int count = std::min(ToInt(static_cast<float>(nNumJunior) * 1.4f), kEscortGridSize);
    const std::vector<Vec3> offsets = EscortGrid();
    for (int i = 0, tried = 0; i < std::ssize(offsets) && tried < count; ++i) {
        const auto place = EscortPlace(Position() + offsets[i]);
        if (place && IsSpotTaken(*place)) continue;
        ++tried;
        if (!place) continue;
        Entity& junior = CreateEnemy(JuniorPrefab, *place);
        junior.Get<EnemyBase>()->ChangeJuniorMonster(true);
        juniorList.emplace_back(junior.SetActive(false));
    }
}

// A junior follows its leader and brings no escort of its own. A gargoyle champion's kind comes with two or three
// gargoyles; drawn as a floor's champion it had twenty of its own kind as juniors, each with its retinue, and fifty
// bodies stood in one heap over the hero.
void EnemyBase::ChangeJuniorMonster(bool bRimLight) {
    for (const Ref<Entity>& follower : juniorList) {
        if (follower) follower->DestroyNow();
    }
    juniorList.clear();
    GetEntity().SetLocalScale(Vec3(1.1f));
    stat.ScaleAttack(1.05f);
    stat.ScaleMaxHP(1.5f);
    fFindRange *= 1.2f;
    SetSpeed(1.3f);
    stat.fXpRatio = 2;
    nNumTCPick = 2;
    if (bRimLight) LightAsChampion(*this);
}

void EnemyBase::CreateSkills(bool bPassive) {
    static const std::vector<std::string_view> active{"ElectroBall", "ElectroBeam", "FireShield", "Frost",
                                                      "GroundFire"};
    static const std::vector<std::string_view> passive{"HealthUP", "PowerUP", "SpeedUP"};
    const auto learn = [this](std::string_view name) {
        const Ref<EnemySkillBase> skill = Instantiate(EnemySkillTemplate(name), GetEntity()).Get<EnemySkillBase>();
        skill->Init(*this);
        Skills.push_back(skill);
    };
    learn(DrawFrom(active));
    if (bPassive) learn(DrawFrom(passive));
    useChampSkill = true;
}

Routine EnemyBase::ChampSkillProcess() {
    bChampSkillProcess = true;
    for (bool stop = false; !stop;) {
        if (HeroIsInPlay()) {
            stop = IsDead() || !bCombating;
            for (const auto& skill : Skills) skill->Process();
        }
        co_await NextFrame();
    }
    for (const auto& skill : Skills) skill->End();
    bChampSkillProcess = false;
}

}  // namespace ember
