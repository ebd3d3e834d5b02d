#include "combat/combat_text_disable.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "combat/object_pool.h"
#include "items/item_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr Color kCritical{1, 0.4f, 0, 1};
constexpr Color kHurt{1, 0, 0, 1};
constexpr Color kUnharmed{0, 1, 0, 1};
constexpr Color kDarkEdge{0.04f, 0.03f, 0.03f, 0.9f};
constexpr Color kLightEdge{1, 0.95f, 0.9f, 1};
constexpr int kOnTop = std::numeric_limits<int>::max();
// Numbers that start together, on one body or on bodies side by side, take turns in these places beside the body's
// point, so that each stays readable; in canvas units, before the text's scale.
constexpr Vec2 kLanes[] = {{0, 0}, {-92, 14}, {92, 6}, {-48, 30}, {48, 22}};
int nextLane = 0;
// A red number of damage taken and a white one side by side read as one figure (a red "1" beside a white "45" as
// "145"), so each steps aside from its lane to the first of these places where it touches none of the other colour; a
// red one keeps clear of the other red ones too.
constexpr Vec2 kAsides[] = {{0, 0}, {0, -72}, {-120, -36}, {120, -36}, {0, 72}, {-150, 36}, {150, 36}};
constexpr float kEdge = 8;  // canvas units of outline and line spacing around the figures
constexpr float kGap = 4;   // pixels kept between two numbers

// Where a number stands on screen now, in pixels, with a gap around it.
ui::Box ScreenBoxOf(const ui::Text& text, const Camera& camera) {
    const Vec2 half = text.PreferredSize() * 0.5f + kEdge;
    const glm::mat4 world = text.GetEntity().WorldMatrix();
    ui::Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
        const Vec2 screen(camera.WorldToScreen(Vec3(world * glm::vec4(corner, 0, 1))));
        box.min = glm::min(box.min, screen - kGap);
        box.max = glm::max(box.max, screen + kGap);
    }
    return box;
}

float Overlap(const ui::Box& a, const ui::Box& b) {
    const ui::Box common = a.Intersection(b);
    return common.Empty() ? 0 : common.Size().x * common.Size().y;
}

}  // namespace

Ref<CombatTextDisable> CombatTextDisable::Take(Vec3 position) {
    const Ref<Entity> text = ObjectPool::Instance()->CombatTextPool->Take(position);
    return text ? text->Get<CombatTextDisable>() : nullptr;
}

void CombatTextDisable::OnCreate() {
    const Ref<Entity> number = GetEntity().Find("Number");
    CombatText = number ? number->Get<ui::Text>() : Sibling<ui::Text>();
}

Vec2 CombatTextDisable::NextLane() {
    const Vec2 lane = kLanes[nextLane];
    nextLane = (nextLane + 1) % std::ssize(kLanes);
    return lane;
}

void CombatTextDisable::OnEnable() {
    fAccumtime = 0;
    GetEntity().SetLocalScale(InitScale);
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());
}

void CombatTextDisable::Show(std::string text, Color color) {
    bCrit = bAvoid = bInvincible = false;
    InitPos = GetEntity().LocalPosition();
    CombatText->SetText(std::move(text));
    CombatText->color = color;
    CombatText->outlineColor = kDarkEdge;
    lane = NextLane();
    PlaceInLane(1);
}

// A text that grows keeps its distance from the body: a critical pop would otherwise fling it away.
void CombatTextDisable::PlaceInLane(float size) {
    if (&CombatText->GetEntity() != &GetEntity())
        CombatText->GetEntity().SetLocalPosition(Vec3(lane / std::max(size, 1.0f), 0));
}

void CombatTextDisable::SetDamage(const Decimal& damage, bool critical) {
    Show(ItemManager::GetCountAlphbat(damage), critical ? kCritical : kWhite);
    bCrit = critical;
    GetEntity().SetSiblingIndex(kOnTop);
    StandClear(false);
}

void CombatTextDisable::SetHeroDamage(const Decimal& damage) {
    Show(ItemManager::GetCountAlphbat(damage), kHurt);
    CombatText->outlineColor = kLightEdge;  // pure red is too dark to read inside a dark one
    StandClear(true);
}

void CombatTextDisable::StandClear(bool ofEveryNumber) {
    const Camera* camera = Camera::Main();
    if (!camera || &CombatText->GetEntity() == &GetEntity()) return;
    std::vector<ui::Box> shown;
    for (const Ref<Entity>& other : ObjectPool::Instance()->CombatTextPool->InUse()) {
        const Ref<CombatTextDisable> text = other->Get<CombatTextDisable>();
        if (text && text.Get() != this && (ofEveryNumber || text->CombatText->color == kHurt))
            shown.push_back(ScreenBoxOf(*text->CombatText, *camera));
    }
    if (shown.empty()) return;
    const Vec2 own = lane;
    float least = std::numeric_limits<float>::max();
    Vec2 best = own;
    for (const Vec2& aside : kAsides) {
        const Vec2 place = own + aside;
        lane = place;
        PlaceInLane(1);
        const ui::Box mine = ScreenBoxOf(*CombatText, *camera);
        float covered = 0;
        for (const ui::Box& box : shown) covered += Overlap(mine, box);
        if (covered < least) {
            least = covered;
            best = place;
        }
        if (covered == 0) break;
    }
    lane = best;
    PlaceInLane(1);
}

void CombatTextDisable::SetInvincible() {
    Show("IMMUNE", kUnharmed);
    bInvincible = true;
    GetEntity().SetSiblingIndex(kOnTop);
}

void CombatTextDisable::SetHeroAvoid() {
    Show("Dodge", kUnharmed);
    bAvoid = true;
}

void CombatTextDisable::OnUpdate() {
    fAccumtime += Time::Delta();
    if (fAccumtime >= fEndTime) {
        GetEntity().SetActive(false);
        return;
    }
    float rise = bCrit ? CriticalheightScale.Evaluate(fAccumtime) * 22 : heightScale.Evaluate(fAccumtime) * 17;
    float size = (bCrit ? CriticalScale : AlphaScale).Evaluate(fAccumtime);
    if (bAvoid) {
        rise -= 1.5f;
        size *= 0.7f;
    }
    if (bInvincible) size *= 0.45f;
    GetEntity().SetLocalPosition(InitPos + kUp * rise).SetLocalScale(InitScale * size);
    PlaceInLane(size);
}

}  // namespace ember
