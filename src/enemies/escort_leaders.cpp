#include "enemies/escort_leaders.h"

#include "enemies/enemy_health_bar.h"
#include "enemies/surroundings.h"
#include "platform/core/draw.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr int kUniqueEscortSize = 4;
constexpr Color kUniqueEscortRim{1, 0.556f, 0, 1};

}  // namespace

void EscortLeader::OnCreate() {
    EnemyBase::OnCreate();
    SpawnPos = EscortGrid(nMaxSpwanPoint);
    useRimShader = true;
}

void EscortLeader::SpawnJuniors() {
    for (const Ref<Entity>& junior : juniorList) {
        if (junior) junior->SetActive(true);
    }
}

void EnemyDKBase::ChangeStatByLevel(int level) {
    EnemyBase::ChangeStatByLevel(level);
    if (HealthBar) HealthBar->SetChampionBar();
    stat.fXpRatio = 10;
    nNumTCPick = 8;
    EnrichLoot();
    TC.NoDrop /= 2;
    fFindRange *= 1.3f;
    CreateSkills(true);
    stat.ScaleAttack(1.15f);
    stat.ScaleMaxHP(10);
    stat.fHitResist = 0.75f;
}

void EnemyDKBase::CreateSpawnJunior(Vec3 position) {
    const Template& kind = DrawFrom(juniorSoldier);
    for (int i = 0; i < kUniqueEscortSize; ++i) {
        const auto place = EscortPlace(position + SpawnPos.at(i));
        if (!place) continue;
        Entity& junior = CreateEnemy(kind, *place);
        if (const Ref<Renderer> model = RimModel()) {
            const Ref<EnemyBase> enemy = junior.Get<EnemyBase>();
            enemy->ChangeJuniorMonster(false);
            enemy->SetRimLight(model->material.shader, kUniqueEscortRim, 1.5f);
        }
        if (!IsWaveLevel()) juniorList.emplace_back(junior.SetActive(false));
    }
}

// Its escort's places lie on the lattice of a floor's groups, so a place where another body already stands passes to
// the next offset: two gargoyles made on one spot stayed one heap after they woke.
void EnemyChampBase::OnCreate() {
    EscortLeader::OnCreate();
    const int count = Random::Range(nMinJuniorSpawn, nMaxJuniorSpawn + 1);
    const Template& kind = DrawFrom(juniorSoldier);
    for (int i = 0, tried = 0; i < std::ssize(SpawnPos) && tried < count; ++i) {
        const auto place = EscortPlace(Position() + SpawnPos[i]);
        if (place && IsSpotTaken(*place)) continue;
        ++tried;
        if (!place) continue;
        Entity& junior = CreateEnemy(kind, *place);
        if (const Ref<Renderer> model = RimModel()) {
            const Material& rim = model->material;
            junior.Get<EnemyBase>()->SetRimLight(rim.shader, rim.rimColor, rim.rimPower);
        }
        juniorList.emplace_back(junior.SetActive(false));
    }
}

// Nothing else switches the escort on: the floor's waypoint wakes only the leader, who came out alone.
void EnemyChampBase::OnStart() {
    if (!IsWaveLevel()) SpawnJuniors();
    EscortLeader::OnStart();
}

}  // namespace ember
