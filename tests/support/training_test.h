#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "dev/driver.h"
#include "dev/training_ground.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "platform/scene/entity.h"

namespace ember {

class TrainingTest : public testing::Test {
protected:
    bool In(const Hero::State& state) const { return hero.currentState == state.get(); }
    bool WaitFor(const Hero::State& state, float limit = 10) {
        return driver.WaitUntil([&] { return In(state); }, limit);
    }
    void Press(int button) { driver.PressKey(TrainingGround::KeyOf(button)); }
    void Hold(int button, bool held = true) { driver.SetKey(TrainingGround::KeyOf(button), held); }
    // The most that `count` reads in any frame while the attack button is held among fresh dummies.
    template <class Count>
    std::size_t MostWhileAttacking(int dummies, int seconds, Count count) {
        ground.Reset();
        ground.AddDummy(dummies);
        std::size_t most = 0;
        Hold(0);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            driver.Step();
            most = std::max<std::size_t>(most, count());
        }
        Hold(0, false);
        return most;
    }
    // The same with that weapon, before and after the unique option is worn: the most that `count` read each time.
    template <class Count>
    std::pair<std::size_t, std::size_t> MostWithoutAndWith(eWeaponType weapon, eItemUniquePropertyType option,
                                                           int dummies, Count count) {
        ground.Wield(weapon);
        const std::size_t without = MostWhileAttacking(dummies, dummies, count);
        ground.Wear(ground.RowWith(option));
        return {without, MostWhileAttacking(dummies, dummies, count)};
    }

    // An enemy's skill hit, which cannot be dodged.
    void Strike(int attack, DeBuffType debuff = DeBuffType_NONE) {
        if (!striker) striker = ground.AddDummy(-30);
        striker->stat.nAttackPower = attack;
        EnemyWeaponInfo blow;
        blow.enemy = striker;
        blow.bSkillDamage = true;
        blow.debuffType = debuff;
        hero.ApplyDamage(&blow);
    }
    void Kill() { Strike(1'000'000'000); }

    Driver driver;
    TrainingGround ground{driver};
    Hero_Main& hero = ground.GetHero();
    heroStat& stat = Record().stat;
    Ref<EnemyBase> striker;
};

}  // namespace ember
