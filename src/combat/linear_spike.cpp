#include "combat/linear_spike.h"

#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/surroundings.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_shake.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kSpacing = 2.2f;
constexpr float kStrikeSeconds = 0.1f;
// Low enough to meet a ledge, which the spikes no more rise beyond than a wall.
constexpr float kGroundHeight = 0.5f;

}  // namespace

void LinearSpike::OnCreate() {
    for (int i = 0; i < nNumSpike; ++i) {
        spikeList.emplace_back(InstantiateInactive(spikeTemplate));
        EnemyWeaponInfo::Bind(spikeList.back(), *enemy);
    }
}

void LinearSpike::OnDestroy() {
    for (const Ref<Entity>& spike : spikeList) {
        if (spike) spike->Destroy();
    }
}

// The line runs along the ground and ends at the first wall in its way, measured from the boss, whose line starts a
// little ahead of it: a spike beyond the wall would rise out of the stones and strike a hero whom the boss cannot see.
void LinearSpike::Boom() {
    const Vec3 dir = enemy->GetEntity().Forward();
    const Vec3 from = enemy->Position();
    const float start = glm::dot(Flat(Position() - from), dir);
    const float length = start + kSpacing * static_cast<float>(nNumSpike);
    const auto wall = FindWall(from + kUp * kGroundHeight, dir, length);
    const float open = wall ? glm::dot(Flat(*wall - from), dir) : length;
    float index = 0;
    for (const Ref<Entity>& spike : spikeList) {
        spike->SetActive(false).SetPosition(Position() + dir * index * kSpacing);
        const bool rises = start + index * kSpacing < open;
        spike->Get<Collider>()->SetEnabled(rises);
        if (rises) Start(Rise(spike, fGapTime * index));
        ++index;
    }
    Sibling<SoundSource>()->Play();
    ShakeCamera({2, 5, 0.1f, 1.5f, {0.15f, 0.3f, 0.15f}, {0.5f, 0.35f, 0.5f}});
}

Routine LinearSpike::Rise(Ref<Entity> spike, float delay) {
    co_await Seconds(delay);
    spike->SetActive(true);
    co_await Seconds(kStrikeSeconds);
    spike->Get<Collider>()->SetEnabled(false);
    co_await Seconds(fEndTime);
    spike->SetActive(false);
}

}  // namespace ember
