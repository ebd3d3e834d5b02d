#include "hero/hero_state.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/rect.h"
#include "support/training_test.h"
#include "ui/windows/see_through_plates.h"

namespace ember {
namespace {

class SeeThrough : public TrainingTest {
protected:
    static float Alpha(Entity& plate) { return ui::Rect::Of(plate).alpha; }
    static Entity& Attack() { return *FindEntity(std::string(kActionPlates) + "/" + std::string(kAttackPlate)); }

    // A place on the floor that shows under the middle of that plate.
    std::optional<Vec3> Under(Entity& plate) {
        driver.Wait(0.5f);
        const ui::Box box = *ui::Rect::Of(plate).ScreenBox();
        const Vec2 middle = (box.min + box.max) * 0.5f;
        const Camera& camera = *Camera::Main();
        std::optional<Vec3> nearest;
        float nearestPixels = 1e9f;
        for (float x = -20; x <= 20; x += 0.25f) {
            for (float z = -20; z <= 20; z += 0.25f) {
                const Vec3 point = hero.Position() + Vec3(x, 0, z);
                const Vec3 screen = camera.WorldToScreen(point + kUp * 0.5f);
                const Vec2 pixel{screen.x, camera.PixelSize().y - screen.y};
                if (!box.Contains(pixel) || glm::distance(pixel, middle) >= nearestPixels) continue;
                nearest = point;
                nearestPixels = glm::distance(pixel, middle);
            }
        }
        return nearest;
    }
};

// A monster under the attack button, or under the map in the corner above the buttons, makes that one see-through
// and no other; once it steps out from under it, it is solid again.
TEST_F(SeeThrough, APlateOverAFoeLetsItBeSeenUntilItStepsAway) {
    for (const std::string& covering :
         {std::string(kActionPlates) + "/" + std::string(kAttackPlate), std::string("MiniMapPanel")}) {
        SCOPED_TRACE(covering);
        Entity& plate = *FindEntity(covering);
        plate.SetActive(true);
        Entity& menu = *FindEntity("MenuButton");
        const std::optional<Vec3> under = Under(plate);
        ASSERT_TRUE(under);
        EnemyBase& foe = ground.AddDummy(3);
        foe.GetEntity().SetParent(FindEntity("Enemies"));
        driver.Wait(0.5f);
        EXPECT_EQ(Alpha(plate), 1) << "a foe in the open";

        foe.GetEntity().SetPosition(*under);
        driver.Wait(0.5f);
        EXPECT_EQ(Alpha(plate), SeeThroughPlates::kSeeThrough);
        EXPECT_EQ(Alpha(menu), 1);

        foe.GetEntity().SetPosition(hero.Position() + TrainingGround::Ahead() * 3.0f);
        driver.Wait(0.5f);
        EXPECT_EQ(Alpha(plate), 1);
        foe.GetEntity().Destroy();
    }
}

// The way out, opened where a keeper fell under the buttons, shows through them as a foe does until it goes with the
// level.
TEST_F(SeeThrough, AButtonOverTheExitPortalLetsItBeSeen) {
    const std::optional<Vec3> under = Under(Attack());
    ASSERT_TRUE(under);
    Entity& portal = Instantiate(LoadTemplate("Dungeons/ExitPortal"), *under).SetName("ExitPortal");
    driver.Wait(0.5f);
    EXPECT_EQ(Alpha(Attack()), SeeThroughPlates::kSeeThrough);
    EXPECT_EQ(Alpha(*FindEntity("MenuButton")), 1);
    portal.Destroy();
    driver.Wait(0.5f);
    EXPECT_EQ(Alpha(Attack()), 1);
}

}  // namespace
}  // namespace ember
