#include "combat/combat_text_disable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "combat/anim_text_disable.h"
#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/item_manager.h"
#include "items/item_name_disable.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/ui/geometry.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace ember {

// The main camera's projection to pixels, worked out once for the many boxes that a new number is checked against.
class PixelProjector {
public:
    explicit PixelProjector(const Camera& camera)
        : clip(camera.Projection() * camera.View()), pixels(camera.PixelSize()) {}
    Vec2 operator()(Vec3 point) const {
        const Vec4 at = clip * Vec4(point, 1);
        return (at.w != 0 ? Vec2(at) / at.w * 0.5f + 0.5f : Vec2(0.5f)) * pixels;
    }

private:
    Mat4 clip;
    Vec2 pixels;
};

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
// Two numbers side by side read as one figure (a red "1" beside a white "45" as "145", a "888" beside a "62" as
// "88862"), so each steps aside from its lane to the first of these places where it touches no other number.
constexpr Vec2 kAsides[] = {{0, 0}, {0, -72}, {-120, -36}, {120, -36}, {0, 72}, {-150, 36}, {150, 36}};
// Ages at which a new number is checked against the others, each as old then as it is now plus that: a later number
// rises fastest while an older one has slowed, and so catches up with it over the first few tenths of a second, and a
// critical one pops to twice its size within a tenth.
constexpr float kLookAhead[] = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.45f, 0.7f};
// Numbers whose boxes now lie further apart than this, in pixels, cannot meet while they rise.
constexpr float kFarApart = 250;
constexpr float kEdge = 8;  // canvas units of outline and line spacing around the figures
constexpr float kGap = 4;   // pixels kept between two numbers

// Half a number's size in canvas units, with its outline and line spacing.
Vec2 HalfSizeOf(const ui::Text& text) {
    return text.PreferredSize() * 0.5f + kEdge;
}

// Where the rectangle from `low` to `high` of a plane drawn with that matrix stands on screen, in pixels, with a gap
// around it.
ui::Box ScreenBoxOf(const Mat4& world, Vec2 low, Vec2 high, const PixelProjector& project) {
    ui::Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high}) {
        const Vec2 screen = project(Vec3(world * glm::vec4(corner, 0, 1)));
        box.min = glm::min(box.min, screen - kGap);
        box.max = glm::max(box.max, screen + kGap);
    }
    return box;
}

// Where a number drawn with that matrix stands on screen.
ui::Box ScreenBoxOf(const Mat4& world, Vec2 half, const PixelProjector& project) {
    return ScreenBoxOf(world, -half, half, project);
}

// Where a rectangle of the world's canvas stands on screen now.
ui::Box ScreenBoxOfRect(Entity& entity, const PixelProjector& project) {
    const ui::Rect& rect = ui::Rect::Of(entity);
    const Vec2 size = rect.Size();
    return ScreenBoxOf(entity.WorldMatrix(), -rect.pivot * size, (Vec2(1) - rect.pivot) * size, project);
}

// The other words of the world that a number must leave readable: the loot's name plates that show, and the letters
// of a word that rises over the hero ("LEVEL UP", a pick-up's sum). They move little while a number rises, so where
// they stand now stands for every age.
std::vector<ui::Box> WordsInTheWay(const PixelProjector& project) {
    std::vector<ui::Box> words;
    const ObjectPool& pools = *ObjectPool::Instance();
    for (const Ref<Entity>& entity : pools.ItemNameToolTip->InUse()) {
        const Ref<ItemNameDisable> plate = entity->Get<ItemNameDisable>();
        if (plate && plate->face && plate->face->IsActive()) words.push_back(ScreenBoxOfRect(*plate->face, project));
    }
    for (const Ref<Entity>& entity : pools.AnimTextPool->InUse()) {
        const Ref<AnimTextDisable> word = entity->Get<AnimTextDisable>();
        if (!word) continue;
        for (const Ref<ui::Text>& letter : word->animText)
            if (letter->GetEntity().IsActive() && !letter->GetText().empty())
                words.push_back(ScreenBoxOfRect(letter->GetEntity(), project));
    }
    return words;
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

Ref<CombatTextDisable> CombatTextDisable::TakeForDamage(Vec3 position) {
    const bool shown = !Record().bDamgeHide && Gamemanager::Instance()->currentGameMode == GameMode_Floor;
    return shown ? Take(position) : nullptr;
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
Vec3 CombatTextDisable::LanePlace(float size) const {
    return Vec3(lane / std::max(size, 1.0f), 0);
}

void CombatTextDisable::PlaceInLane(float size) {
    if (&CombatText->GetEntity() != &GetEntity()) CombatText->GetEntity().SetLocalPosition(LanePlace(size));
}

void CombatTextDisable::SetDamage(const Decimal& damage, bool critical) {
    Show(ItemManager::GetCountAlphbat(damage), critical ? kCritical : kWhite);
    bCrit = critical;
    GetEntity().SetSiblingIndex(kOnTop);
    StandClear();
}

void CombatTextDisable::SetHeroDamage(const Decimal& damage) {
    Show(ItemManager::GetCountAlphbat(damage), kHurt);
    CombatText->outlineColor = kLightEdge;  // pure red is too dark to read inside a dark one
    StandClear();
}

// The pose that the frame at that age sets, worked out without moving the text: what its parent's matrix, its own
// pose at that age and its figures' place in their lane make of the figures' corners.
ui::Box CombatTextDisable::BoxAt(float age, Vec2 half, const PixelProjector& project) const {
    const Entity& self = GetEntity();
    const Entity& number = CombatText->GetEntity();
    const auto [rise, size] = ShapeAt(age);
    const Mat4 own = ComposeMatrix(InitPos + kUp * rise, self.LocalRotation(), InitScale * size);
    const Mat4 figures = ComposeMatrix(LanePlace(size), number.LocalRotation(), number.LocalScale());
    const Ref<Entity> parent = self.Parent();
    return ScreenBoxOf((parent ? parent->WorldMatrix() : Mat4(1)) * own * figures, half, project);
}

// None at the ages when it will have gone.
struct CombatTextDisable::Course {
    std::array<std::optional<ui::Box>, std::size(kLookAhead)> at;
};

std::vector<CombatTextDisable::Course> CombatTextDisable::CoursesNear(const ui::Box& here,
                                                                      const PixelProjector& project) const {
    std::vector<Course> courses;
    for (const Ref<Entity>& entity : ObjectPool::Instance()->CombatTextPool->InUse()) {
        const Ref<CombatTextDisable> other = entity->Get<CombatTextDisable>();
        if (!other || other.Get() == this) continue;
        const Vec2 otherHalf = HalfSizeOf(*other->CombatText);
        const ui::Box now = ScreenBoxOf(other->CombatText->GetEntity().WorldMatrix(), otherHalf, project);
        if (glm::distance(now.Center(), here.Center()) > kFarApart) continue;
        Course& course = courses.emplace_back();
        for (std::size_t age = 0; age < std::size(kLookAhead); ++age) {
            const float at = other->fAccumtime + kLookAhead[age];
            if (at < other->fEndTime) course.at[age] = other->BoxAt(at, otherHalf, project);
        }
    }
    return courses;
}

float CombatTextDisable::Covered(const std::vector<Course>& others, const std::vector<ui::Box>& words, Vec2 half,
                                 const PixelProjector& project) const {
    float covered = 0;
    for (std::size_t age = 0; age < std::size(kLookAhead); ++age) {
        const ui::Box mine = BoxAt(kLookAhead[age], half, project);
        for (const Course& other : others) covered += other.at[age] ? Overlap(mine, *other.at[age]) : 0;
        for (const ui::Box& word : words) covered += Overlap(mine, word);
    }
    return covered;
}

void CombatTextDisable::StandClear() {
    const Camera* camera = Camera::Main();
    if (!camera || &CombatText->GetEntity() == &GetEntity()) return;
    const PixelProjector project(*camera);
    const Vec2 half = HalfSizeOf(*CombatText);
    const std::vector<Course> others = CoursesNear(BoxAt(0, half, project), project);
    const std::vector<ui::Box> words = WordsInTheWay(project);
    if (others.empty() && words.empty()) return;
    const Vec2 own = lane;
    float least = std::numeric_limits<float>::max();
    Vec2 best = own;
    for (const Vec2& aside : kAsides) {
        lane = own + aside;
        const float covered = Covered(others, words, half, project);
        if (covered < least) {
            least = covered;
            best = lane;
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
    StandClear();
}

void CombatTextDisable::SetHeroAvoid() {
    Show("Dodge", kUnharmed);
    bAvoid = true;
    StandClear();
}

void CombatTextDisable::OnUpdate() {
    fAccumtime += Time::Delta();
    if (fAccumtime >= fEndTime) {
        GetEntity().SetActive(false);
        return;
    }
    Pose(fAccumtime);
}

CombatTextDisable::Shape CombatTextDisable::ShapeAt(float age) const {
    Shape shape{bCrit ? CriticalheightScale.Evaluate(age) * 22 : heightScale.Evaluate(age) * 17,
                (bCrit ? CriticalScale : AlphaScale).Evaluate(age)};
    if (bAvoid) {
        shape.rise -= 1.5f;
        shape.size *= 0.7f;
    }
    if (bInvincible) shape.size *= 0.45f;
    return shape;
}

void CombatTextDisable::Pose(float age) {
    const auto [rise, size] = ShapeAt(age);
    GetEntity().SetLocalPosition(InitPos + kUp * rise).SetLocalScale(InitScale * size);
    PlaceInLane(size);
}

}  // namespace ember
