#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/core/decimal.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "platform/ui/geometry.h"

namespace ember {

class PixelProjector;

// A number or word that rises over a struck body. Take one, then call one setter.
class CombatTextDisable : public Component {
public:
    // Metres above a body's position, which is at its feet, where the figures of the hits it takes start.
    static constexpr float kHeightOverBody = 1.5f;

    // From ObjectPool::CombatTextPool, at this point of the world; none when the pool has none.
    static Ref<CombatTextDisable> Take(Vec3 position);
    // The same for a figure of damage, which shows only on a floor and only while the player has not hidden them.
    static Ref<CombatTextDisable> TakeForDamage(Vec3 position);
    // Where the next text stands beside its point: its child "Number" takes turns in a few places.
    static Vec2 NextLane();

    void SetDamage(const Decimal& damage, bool critical);
    void SetHeroDamage(const Decimal& damage);
    void SetInvincible();
    void SetHeroAvoid();

    // Over seconds: the rise and the size of an ordinary and of a critical text.
    Curve heightScale, AlphaScale;
    Curve CriticalheightScale, CriticalScale;
    Ref<ui::Text> CombatText;
    float fAccumtime = 0;
    float fEndTime = 1.2f;
    bool bCrit = false;
    bool bAvoid = false;
    bool bInvincible = false;
    Vec3 InitPos{0};
    Vec3 InitScale{0.14f, 0.14f, 1};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    // How far it has risen and how large it is at that many seconds of age.
    struct Shape {
        float rise, size;
    };

    void Show(std::string text, Color color);
    // Where its figures stand beside its point at that size.
    Vec3 LanePlace(float size) const;
    void PlaceInLane(float size);
    Shape ShapeAt(float age) const;
    void Pose(float age);
    // Where its figures will stand on screen at that age, in pixels.
    ui::Box BoxAt(float age, Vec2 half, const PixelProjector& project) const;
    // Steps aside from its lane where it would touch another number over the time they rise together.
    void StandClear();
    // Where another number will stand on screen over the ages that StandClear looks ahead.
    struct Course;
    // Of the other numbers, those that stand near enough to `here` to meet this one as they rise.
    std::vector<Course> CoursesNear(const ui::Box& here, const PixelProjector& project) const;
    // The square pixels of this number, in its lane, that those and the words would cover over the ages ahead.
    float Covered(const std::vector<Course>& others, const std::vector<ui::Box>& words, Vec2 half,
                  const PixelProjector& project) const;

    Vec2 lane{0};
};

}  // namespace ember
