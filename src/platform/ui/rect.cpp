/*
 * Setters that write a rectangle's placement and return it for chaining, and queries that ask the
 * interface's layout for its result.
 */
#include "platform/ui/rect.h"

#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"

namespace ember::ui {

Rect& Rect::Of(Entity& entity) {
    const Ref<Rect> rect = entity.Get<Rect>();
    return rect ? *rect : entity.Add<Rect>();
}

Rect& Rect::At(Anchor where, Vec2 offset) {
    anchor = pivot = Fractions(where);
    stretch = glm::bvec2(false);
    pinned = true;
    GetEntity().SetLocalPosition({offset, 0});
    return *this;
}

Rect& Rect::Fill(Insets insets) {
    // At comes first, because it clears the stretch that is set next.
    At(Anchor::Center);
    stretch = glm::bvec2(true);
    margin = insets;
    return *this;
}

Rect& Rect::Across(Anchor where, float sideMargin, float offsetY) {
    At(where, {0, offsetY});
    stretch.x = true;
    margin = {sideMargin, 0};
    return *this;
}

Vec2 Rect::Size() const {
    const LayoutNode* node = Interface::Get().Layout(true).Find(GetEntity());
    // Without a place in the layout there is only the requested size, which may be 0 where the
    // content decides.
    return node ? node->box.Size() : size;
}

std::optional<Box> Rect::ScreenBox() const {
    const LayoutNode* node = Interface::Get().Layout(true).Find(GetEntity());
    return node ? std::optional(node->ScreenBox()) : std::nullopt;
}

}  // namespace ember::ui
