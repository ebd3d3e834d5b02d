// How fast and how far the hero's body goes: the speeds that the states steer it at, and the pushes that its drag
// slows.
#include "support/training_test.h"

namespace ember {
namespace {

class Movement : public TrainingTest {
protected:
    float Along() const { return glm::dot(hero.Position(), TrainingGround::Ahead()); }

    // Units a second along the way ahead, measured on the body over a second once it is under way.
    float SpeedUnderWay() {
        driver.SetStick({1, 0});
        driver.Wait(0.3f);
        const float from = Along();
        driver.Wait(1);
        const float speed = Along() - from;
        driver.SetStick({0, 0});
        return speed;
    }

    // Metres along the way ahead from here until the hero stands again.
    float Travel(int button) {
        const float from = Along();
        Press(button);
        EXPECT_TRUE(WaitFor(hero.state_Idle, 4));
        driver.Wait(0.3f);
        return Along() - from;
    }
};

TEST_F(Movement, TheBodyGoesAtTheSpeedThatItsStateSteers) {
    const auto expectSpeed = [&](const char* what, float perMoveSpeed) {
        const float wanted = perMoveSpeed * hero.fMoveSpeed;
        EXPECT_NEAR(SpeedUnderWay(), wanted, wanted * 0.005f) << what;
    };
    expectSpeed("running", 9);
    Hold(3);
    driver.Step();
    ASSERT_TRUE(In(hero.state_Whirlwind));
    expectSpeed("spinning", 7);
    Hold(3, false);

    ground.Reset();
    Press(5);
    ASSERT_TRUE(driver.WaitUntil([&] { return hero.bBersekShader; }, 3));
    expectSpeed("running in the berserk", 9);

    ground.WearSet(eItemSetType_SET05);
    ground.Wield(eWeaponType_Pistol);
    ground.Reset();
    Press(3);
    ASSERT_TRUE(In(hero.state_Nansa));
    expectSpeed("walking in the barrage", 7);
}

// The distances that the hero's mass and drag were chosen for.
TEST_F(Movement, PushesKeepTheirDistances) {
    struct Push {
        const char* what;
        eWeaponType weapon;
        int button;
        float enemyAt;  // metres ahead, or none at 0
        float metres;
    };
    const Push kPushes[] = {
        {"the dodge", eWeaponType_DoubleHand, 1, 0, 5.05f},
        {"the charge, up to the enemy", eWeaponType_DoubleHand, 0, 6.5f, 5.57f},
        {"a dual weapons' combo step", eWeaponType_DoubleHand, 0, 0, 0.428f},
        {"a two-handed weapon's combo step", eWeaponType_TwoHand, 0, 0, 0.579f},
        {"the slide", eWeaponType_Pistol, 1, 0, 5.72f},
    };
    for (const Push& push : kPushes) {
        ground.Wield(push.weapon);
        ground.Reset();
        if (push.enemyAt > 0) ground.AddDummy(push.enemyAt);
        EXPECT_NEAR(Travel(push.button), push.metres, push.metres * 0.02f) << push.what;
    }
}

}  // namespace
}  // namespace ember
