/*
 * Base for enemy tests, run by a driver and a yard built on it. The waiting helpers advance the
 * game until a condition holds or their limit in seconds passes, and return whether it held.
 */
#pragma once

#include <gtest/gtest.h>

#include "dev/driver.h"
#include "dev/enemy_yard.h"
#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/animation/animator.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {

class YardTest : public testing::Test {
protected:
    using enum EnemyBase::eEnemyState;

    static float HeroHP() { return Record().stat.fCurHP; }
    static int Code(const EnemyBase& enemy) { return enemy.AnimatorControl->GetInteger("state"); }

    bool Reaches(const EnemyBase& enemy, EnemyBase::eEnemyState state, float limitSeconds = 10) {
        return driver.WaitUntil([&] { return enemy.state == state; }, limitSeconds);
    }

    // The hero regenerates, so a hit shows only from one frame to the next.
    bool HeroGetsHurt(float limitSeconds) {
        float last = HeroHP();
        // Each check stores the current value for the next: 80, 85, 83 reports a hit at 83, though
        // that is above the start.
        return driver.WaitUntil([&] { return HeroHP() < std::exchange(last, HeroHP()); }, limitSeconds);
    }

    // Must stay above yard, which is built from it and destroyed first.
    Driver driver;
    EnemyYard yard{driver};
};

}  // namespace ember
