// The desktop's keys stand in for the stick: each walks the hero the way it points on the screen, wherever he goes,
// since the camera follows him without ever turning.
#include <glm/geometric.hpp>

#include "platform/render/camera.h"
#include "platform/ui/stick.h"
#include "support/quiet_level_test.h"

namespace ember {
namespace {

using Keys = QuietLevelTest;

TEST_F(Keys, EachWalksTheHeroTheWayItPointsOnTheScreenAndTheCameraNeverTurns) {
    const Camera& camera = *Camera::Main();
    const Quat heading = camera.GetEntity().Rotation();
    struct Case {
        Key key;
        Vec2 onScreen;  // pixels from the bottom left, so up is +y
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c :
             {Case{Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Left, {-1, 0}}, {Key::Down, {0, -1}}}) {
            const Vec3 from = TheHero().Position();
            driver.SetKey(c.key, true);
            driver.Wait(0.3f);
            EXPECT_EQ(ui::StickAxes(), c.onScreen) << "the stick leans with the key";
            driver.SetKey(c.key, false);
            driver.Wait(0.3f);
            const Vec3 to = TheHero().Position();
            ASSERT_GT(glm::distance(from, to), 1) << static_cast<int>(c.key) << " walked";
            // Measured with one camera, so that only the way counts and not where the camera stood.
            const Vec3 a = camera.WorldToScreen(to), b = camera.WorldToScreen(to + (to - from));
            EXPECT_GT(glm::dot(glm::normalize(Vec2(b - a)), c.onScreen), 0.99f) << static_cast<int>(c.key);
            EXPECT_NEAR(glm::dot(camera.GetEntity().Rotation(), heading), 1, 1e-5f) << "the camera turned";
        }
    }
}

}  // namespace
}  // namespace ember
