#include "hero/hero_state.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect.h"
#include "support/training_test.h"
#include "ui/windows/see_through_plates.h"

namespace ember {
namespace {

using SeeThrough = TrainingTest;

// A monster under the attack button makes that button see-through, and no other; once it steps
// out from under it, the button is solid again.
TEST_F(SeeThrough, AButtonOverAFoeLetsItBeSeenUntilItStepsAway) {
    Entity& attack = *FindEntity(std::string(kActionPlates) + "/" + std::string(kAttackPlate));
    Entity& menu = *FindEntity("MenuButton");
    const auto alpha = [](Entity& plate) { return ui::Rect::Of(plate).alpha; };
    driver.Wait(0.5f);
    const ui::Box plate = *ui::Rect::Of(attack).ScreenBox();

    const Camera& camera = *Camera::Main();
    std::optional<Vec3> under;
    for (float x = -20; x <= 20 && !under; x += 0.25f) {
        for (float z = -20; z <= 20 && !under; z += 0.25f) {
            const Vec3 point = hero.Position() + Vec3(x, 0, z);
            const Vec3 screen = camera.WorldToScreen(point + kUp * 0.5f);
            if (plate.Contains({screen.x, camera.PixelSize().y - screen.y})) under = point;
        }
    }
    ASSERT_TRUE(under);
    EnemyBase& foe = ground.AddDummy(3);
    foe.GetEntity().SetParent(FindEntity("Enemies"));
    driver.Wait(0.5f);
    EXPECT_EQ(alpha(attack), 1) << "a foe in the open";

    foe.GetEntity().SetPosition(*under);
    driver.Wait(0.5f);
    EXPECT_EQ(alpha(attack), SeeThroughPlates::kSeeThrough);
    EXPECT_EQ(alpha(menu), 1);

    foe.GetEntity().SetPosition(hero.Position() + TrainingGround::Ahead() * 3.0f);
    driver.Wait(0.5f);
    EXPECT_EQ(alpha(attack), 1);
}

}  // namespace
}  // namespace ember
