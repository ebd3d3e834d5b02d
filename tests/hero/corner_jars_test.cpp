// The first floor's jars where a player's held attack once shot at them without end: in the corners of the room
// after the start, a crate and the walls stand just behind them.
#include <algorithm>
#include <optional>
#include <vector>

#include "dev/level_tour.h"
#include "game/breakable_object.h"
#include "platform/navigation/nav_mesh.h"
#include "support/quiet_level_test.h"

namespace ember {
namespace {

using CornerJars = QuietLevelTest;

// Each pairing of class and spot gets a restarted level, so a jar broken in one round is whole
// again in the next. The round lists the jars beside the hero, holds the attack and gives it four
// seconds to break them all.
TEST_F(CornerJars, TheHeldAttackBreaksThemFromWhereThePlayerStood) {
    const struct {
        Vec3 stand;
        const char* where;
    } spots[] = {{{16.4f, 0, 46.4f}, "in the jars of the far corner"},
                 {{15.8f, 0, 46.7f}, "before the jars of the far corner"},
                 {{15.2f, 0, 34.8f}, "against the jar by the crate"}};
    for (const Key heroClass : {Key::Gun, Key::Magic}) {
        for (const auto& [stand, where] : spots) {
            Restart();
            // With the enemies gone, none of them can draw the held attack away from the jars.
            for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) enemy->DestroyNow();
            driver.PressKey(heroClass);
            driver.Wait(2);
            SCOPED_TRACE(testing::Message() << (heroClass == Key::Gun ? "gunner, " : "magician, ") << where);
            const std::optional<Vec3> spot = Navigation::Sample(stand, 2);
            ASSERT_TRUE(spot);
            MoveHeroTo(driver, *spot);
            const auto whole = [] {
                std::vector<Ref<Entity>> jars;
                for (const Ref<Entity>& target : TheHero().PossibleTarget)
                    if (target && target->Get<BreakableObject>() &&
                        Distance(target->Position(), TheHero().Position()) < 1.5f)
                        jars.push_back(target);
                return jars;
            };
            // Listed once, before the attack starts: a target that breaks can leave
            // PossibleTarget, and a later list would miss it.
            const std::vector<Ref<Entity>> jars = whole();
            // all_of is true for an empty list, so without this check a spot with no jar in range
            // would pass.
            ASSERT_FALSE(jars.empty()) << "no jar beside the hero";
            driver.SetKey(Key::Attack, true);
            EXPECT_TRUE(driver.WaitUntil(
                [&] {
                    // Asks the jar itself, so one that merely dropped out of the targets still
                    // counts as whole.
                    return std::ranges::all_of(
                        jars, [](const Ref<Entity>& jar) { return jar->Get<BreakableObject>()->isBoom; });
                },
                4))
                << "the held attack left a jar whole";
            driver.SetKey(Key::Attack, false);
        }
    }
}

}  // namespace
}  // namespace ember
