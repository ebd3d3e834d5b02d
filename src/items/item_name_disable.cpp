#include "items/item_name_disable.h"

#include <algorithm>

#include "game/text/localized_label.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// Any higher, and the plate no longer seems to belong to the heap.
constexpr int kMostRises = 40;
constexpr float kRiseInHeights = 0.25f;

}  // namespace

void ItemNameDisable::OnEnable() {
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
    const auto plates = GetEntity().Parent()->GetAllInChildren<ItemNameDisable>(false);
    const auto covered = [&](const Ref<ItemNameDisable>& other) { return other.Get() != this && Covers(*other); };
    const Vec3 rise = GetEntity().Rotation() * kUp * size.y * kRiseInHeights;
    for (int i = 0; i < kMostRises && std::ranges::any_of(plates, covered); ++i) GetEntity().Move(rise);
}

bool ItemNameDisable::Covers(const ItemNameDisable& other) const {
    if (!face->IsActive() || !other.face->IsActive()) return false;
    const Vec2 apart = glm::abs(Vec2(glm::inverse(GetEntity().Rotation()) * (other.Position() - Position())));
    return glm::all(glm::lessThan(apart, (size + other.size) / 2.0f));
}

float ItemNameDisable::Zoom() const {
    return GetEntity().LocalScale().x;
}

void ItemNameDisable::SetZoom(float zoom) {
    GetEntity().SetLocalScale({zoom, zoom, 1});
}

}  // namespace ember
