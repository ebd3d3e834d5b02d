#include <fmt/format.h>

#include <optional>

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "support/yard_test.h"

namespace ember {
namespace {

using WarningsTest = YardTest;

// The hero's body reaches this far from where he stands, as his capsule does.
constexpr float kHeroRadius = 0.45f;
// How far over or short of the edge the hero stands: less than a step.
constexpr float kMargin = 0.1f;

struct Sign {
    Vec3 centre;
    float radius;
};

// The first sign on the ground, measured by its ring as it is drawn.
std::optional<Sign> SignShown() {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    for (const Ref<Pool>& pool : {pools->Sign_Magic, pools->Sign_Scope}) {
        for (const Ref<Entity>& sign : pool->InUse()) {
            if (!sign->IsActive()) continue;
            const float ring = sign->Find("ring")->Get<SpriteRenderer>()->size.x * 0.5f;
            return Sign{sign->Position(), ring * sign->LocalScale().x};
        }
    }
    return std::nullopt;
}

struct Warned {
    const char* kind;
    int code;             // of the clip that warns and strikes; 0 for a champion's skill
    const char* skill;    // that skill
    float strikeSeconds;  // from the sign on, long enough for the first blow and short of the next
};

// Every blow that a sign on the ground announces, each cast with the hero first where it aims, then moved to stand
// just inside the sign's ring, or with his body just clear of it, as a player who steps aside would. Inside he is
// struck, outside he is not.
TEST_F(WarningsTest, EveryWarnedBlowStrikesInsideItsSignAndNotOutside) {
    const Warned blows[]{
        {"Demon_Evil", 60, nullptr, 2.5f},         // the whirlwind, around the keeper
        {"Enemy_DK_DarkDragon", 31, nullptr, 2},   // the dive, under the drake
        {"Demon_Necromancer", 70, nullptr, 2.2f},  // the first of the meteors, where the hero stood
        {"Demon_FrozenMage", 60, nullptr, 2.2f},   // the same, of ice
        {"Enemy_Bomber", 40, nullptr, 2},          // the bomb, where the hero stood
        {"Enemy_FallenGuardian", 40, nullptr, 2},  // the marked missile
        {"Enemy_MaskedOrc", 0, "Frost", 4},        // the frost, near the hero
    };
    for (const Warned& blow : blows) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", blow.kind, inside ? "inside" : "outside"));
            yard.Clear();
            EnemyBase& caster = yard.SpawnStill(blow.kind, 9);
            if (blow.skill)
                yard.CastOnce(caster, blow.skill);
            else
                caster.AnimatorControl->SetInteger("state", blow.code);
            std::optional<Sign> sign;
            ASSERT_TRUE(driver.WaitUntil([&] { return (sign = SignShown()).has_value(); }, 3));

            // Across the caster's line, so that nothing thrown meets the hero on its way.
            const Vec3 line = Flat(sign->centre - caster.Position());
            const Vec3 aside = glm::length(line) > 1 ? Normalized(Vec3(-line.z, 0, line.x)) : TrainingGround::Ahead();
            const float from = inside ? sign->radius - kMargin : sign->radius + kHeroRadius + kMargin;
            const Vec3 place = Flat(sign->centre + aside * from);
            yard.MoveHero(Vec3(place.x, HeroPosition().y, place.z));
            EXPECT_EQ(HeroGetsHurt(blow.strikeSeconds), inside) << "the sign's radius is " << sign->radius;
        }
    }
}

}  // namespace
}  // namespace ember
