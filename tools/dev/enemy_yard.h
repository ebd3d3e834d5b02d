#pragma once

#include <string>
#include <vector>

#include "dev/training_ground.h"
#include "platform/core/math.h"

namespace ember {

class HeroWeaponInfo;

// Every row of the enemy table.
std::vector<std::string> EnemyKindNames();
// Puts one on the walkable ground nearest to that place beside the hero, who must stand in a level.
EnemyBase& PlaceEnemy(const std::string& kind, float ahead, float right = 0);
// Gives it that champion skill, and has an active one cast now.
void CastSkill(EnemyBase& enemy, const std::string& skillName);

// The training ground with a navigation mesh and a hero who outlasts anything, for enemies that fight back.
class EnemyYard {
public:
    // The driver must stand at the logo.
    explicit EnemyYard(Driver& driver);

    // That far ahead of the hero and that far to the right. It starts with the next frame.
    EnemyBase& Spawn(const std::string& kind, float ahead, float right = 0);
    // The same, started and facing the hero, but it does not think.
    EnemyBase& SpawnStill(const std::string& kind, float ahead, float right = 0);
    // Gives it that champion skill, and has an active one cast now.
    void CastOnce(EnemyBase& enemy, const std::string& skillName);
    // Removes every enemy and all that they left, and brings back the hero, healed.
    void Clear();
    void MoveHero(Vec3 position);

    // The hero's record for the strikes below, as a plain hit after each Clear.
    HeroWeaponInfo& Hit() const { return *hit; }
    // One hit that leaves about that share of the enemy's HP; 0 kills.
    void StrikeDownTo(EnemyBase& enemy, float share);

private:
    Driver& driver;
    TrainingGround ground;
    Ref<HeroWeaponInfo> hit;
};

}  // namespace ember
