#pragma once

#include <vector>

#include "dev/pilot/habits.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace ember {

class DropItemDisable;
class EnemyBase;
class Hands;
class TreasureBox;

// Plays a level, one frame's decision at a time: fights what is near, loots, seeks the rest, and walks to the portal.
class Fighter {
public:
    explicit Fighter(Hands& hands, Habits habits = Habits::Sensible)
        : hands(hands),
          isBeginner(habits == Habits::Careful || habits == Habits::Beginner || habits == Habits::Idle),
          drinks(habits == Habits::Sensible || habits == Habits::Stubborn || habits == Habits::Careful),
          isIdle(habits == Habits::Idle),
          takesVideos(habits == Habits::Sensible) {}

    void Act();
    bool IsInDanger() const;
    bool IsBusy() const;
    int Kills() const { return kills; }

private:
    void Survey();
    Ref<EnemyBase> NextToSeek() const;
    void Fight(EnemyBase& enemy);
    bool IsMobbed() const;
    bool Reposition(const EnemyBase& enemy);
    bool Loot();
    bool OpenChest();
    void UseSkills();
    void DrinkIfHurt();
    void WalkTo(Vec3 goal);

    Hands& hands;
    bool isBeginner;  // nor dodges nor uses a skill
    bool drinks;
    bool isIdle;
    bool takesVideos;  // of the chests that a video opens
    std::vector<Ref<EnemyBase>> living;
    Ref<EnemyBase> quarry;
    int kills = 0;
    float nextSurvey = 0;
    float nextChoice = 0;  // of whom to seek
    float nextSkill = 0;
    float nextPotion = 0;

    float quarryHealth = 0;
    bool closeIn = false;    // until the quarry is hurt again
    float lastProgress = 0;  // when the quarry was last hurt, or out of reach
    float nextEvasion = 0;
    float portalSince = INFINITY;

    Ref<DropItemDisable> wantedDrop;
    float giveUpDrop = 0;
    std::vector<Ref<DropItemDisable>> unreachableDrops;

    Ref<TreasureBox> wantedChest;
    float nextChestSearch = 0;
    float leaveChest = 0;
    float nextChestTap = 0;
    std::vector<Ref<TreasureBox>> triedChests;

    std::vector<Vec3> path;  // the corners still ahead
    float nextPath = 0;
    Vec3 lastPosition{0};
    float sidestepUntil = 0;
    Vec3 sidestep{0};
};

}  // namespace ember
