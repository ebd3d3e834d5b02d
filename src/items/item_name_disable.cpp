#include "items/item_name_disable.h"

#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {

void ItemNameDisable::OnEnable() { Billboard(); }

void ItemNameDisable::Billboard() {
    if (const Camera* camera = Camera::Main()) GetEntity().SetRotation(camera->GetEntity().Rotation());
}

void ItemNameDisable::Show(const std::string& name, std::string_view picture, Color color) {
    text->SetText(name);
    icon->sprite = picture;
    text->color = icon->color = color;
}

void ItemNameDisable::SetVisible(bool visible) { face->SetActive(visible); }

float ItemNameDisable::Zoom() const { return GetEntity().LocalScale().x; }

void ItemNameDisable::SetZoom(float zoom) { GetEntity().SetLocalScale({zoom, zoom, 1}); }

}  // namespace ember
