#include "items/item_name_disable.h"

#include <algorithm>

#include "game/text/localized_label.h"
#include "platform/render/camera.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/render_scene.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// Any higher, and the plate no longer seems to belong to the heap.
constexpr int kMostRises = 40;
constexpr float kRiseInHeights = 0.25f;
// How quickly a plate makes way for the hero and comes back, as a share of the way per second.
constexpr float kMakesWayPerSecond = 12;
constexpr float kClearAboveHead = 0.2f;  // metres up the screen
// Plates above one another within this many metres are taken for one heap's.
constexpr float kColumnReach = 3;

}  // namespace

void ItemNameDisable::OnEnable() {
    place.reset();
    lift = 0;
    Billboard();
}

void ItemNameDisable::Billboard() {
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());
}

void ItemNameDisable::Show(std::function<std::string()> name, std::string_view picture, Color color) {
    LocalizedLabel::Follow(*text, std::move(name));
    icon->sprite = picture;
    text->color = icon->color = color;
}

void ItemNameDisable::SetVisible(bool visible) {
    face->SetActive(visible);
}

void ItemNameDisable::StandClear() {
    size = ui::Rect::Of(*face).Size() * Vec2(face->WorldScale());
    measuredAtZoom = std::max(Zoom(), 0.01f);
    place = Position();
    const auto plates = GetEntity().Parent()->GetAllInChildren<ItemNameDisable>(false);
    const auto covered = [&](const Ref<ItemNameDisable>& other) { return other.Get() != this && Covers(*other); };
    const Vec3 rise = GetEntity().Rotation() * kUp * size.y * kRiseInHeights;
    for (int i = 0; i < kMostRises && std::ranges::any_of(plates, covered); ++i) *place += rise;
    GetEntity().SetPosition(*place);
}

// The plates of one heap rise together, by as much as the lowest of them needs, so that they stay as they were laid
// out and every name can still be read above the hero's head.
void ItemNameDisable::OnLateUpdate() {
    if (!place) return;
    float wanted = 0;
    for (const Ref<ItemNameDisable>& other : GetEntity().Parent()->GetAllInChildren<ItemNameDisable>(false)) {
        if (other.Get() == this || SharesColumn(*other)) wanted = std::max(wanted, other->LiftToClearHero());
    }
    lift += (wanted - lift) * std::min(1.0f, kMakesWayPerSecond * Time::RealDelta());
    GetEntity().SetPosition(*place + GetEntity().Rotation() * kUp * lift);
}

float ItemNameDisable::LiftToClearHero() const {
    const Ref<KeptInSight>& hero = Global<RenderScene>().sight;
    if (!place || !face->IsActive() || !hero) return 0;
    const glm::quat toPlate = glm::inverse(GetEntity().Rotation());
    const Vec3 feet = toPlate * (hero->Position() - *place);
    const Vec3 head = toPlate * (hero->Position() + kUp * hero->height - *place);
    const Vec2 half = Size() / 2.0f;
    const float left = std::min(feet.x, head.x) - hero->radius, right = std::max(feet.x, head.x) + hero->radius;
    const float bottom = std::min(feet.y, head.y), top = std::max(feet.y, head.y) + kClearAboveHead;
    if (right < -half.x || left > half.x || bottom > half.y || top < -half.y) return 0;
    return top + half.y;
}

bool ItemNameDisable::SharesColumn(const ItemNameDisable& other) const {
    if (!place || !other.place) return false;
    const Vec2 apart = glm::abs(Vec2(glm::inverse(GetEntity().Rotation()) * (*other.place - *place)));
    return apart.x < (Size().x + other.Size().x) / 2 && apart.y < kColumnReach;
}

bool ItemNameDisable::Covers(const ItemNameDisable& other) const {
    if (!face->IsActive() || !other.face->IsActive()) return false;
    const Vec3 here = place.value_or(Position()), there = other.place.value_or(other.Position());
    const Vec2 apart = glm::abs(Vec2(glm::inverse(GetEntity().Rotation()) * (there - here)));
    return glm::all(glm::lessThan(apart, (Size() + other.Size()) / 2.0f));
}

float ItemNameDisable::Zoom() const {
    return GetEntity().LocalScale().x;
}

void ItemNameDisable::SetZoom(float zoom) {
    GetEntity().SetLocalScale({zoom, zoom, 1});
}

}  // namespace ember
