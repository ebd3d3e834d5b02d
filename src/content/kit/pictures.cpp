/*
 * Builds the kit's images, nearly all through Picture, which makes a child entity and lets
 * Background put the sprite on it. What comes back is the part that callers go on to change, which
 * for a bar is its fill and for a star its key player.
 */
#include "content/kit/kit.h"

namespace ember::kit {

ui::Image& Picture(Entity& parent, std::string name, Sprite sprite, Vec2 size) {
    return Background(parent.AddChild(std::move(name)), std::move(sprite)).Size(size);
}

ui::Image& Icon(Entity& parent, Sprite sprite, float size) {
    return Picture(parent, "Icon", std::move(sprite), Vec2(size));
}

// An entity that already has an image keeps it and only changes sprite, so a second call does not
// add a second Image.
ui::Image& Background(Entity& object, Sprite sprite) {
    const Ref<ui::Image> existing = object.Get<ui::Image>();
    auto& image = existing ? *existing : object.Add<ui::Image>();
    image.sprite = std::move(sprite);
    return image;
}

ui::Image& Divider(Entity& parent) {
    return Picture(parent, "Divider", "divider", {0, 2});
}

ui::Image& Bar(Entity& parent, std::string name, Color color, Vec2 size) {
    auto& trough = Picture(parent, std::move(name), "bar-back", size);
    return Picture(trough, "Fill", "bar-fill")
        .Fill(size.y < 14 ? 1.5f : 2.5f)
        .Tint(color)
        .Drawn(ui::Image::Mode::FillRight);
}

ui::Rect& Frame(Entity& widget) {
    return ui::Rect::Of(*widget.Parent());
}

ui::Image& Rays(Entity& parent, std::string name, float size) {
    auto& rays = Picture(parent, std::move(name), "rays", Vec2(size)).At(Anchor::Center).Additive();
    Animate(rays, "spin");
    return rays;
}

void Animate(Entity& object, std::string motion) {
    auto& player = object.Add<ui::KeyPlayer>();
    player.set = "idle";
    player.playsOnEnable = std::move(motion);
    // An active entity may have enabled the player before playsOnEnable was set, so the motion is
    // started here as well.
    if (player.IsActiveAndEnabled()) player.Play(player.playsOnEnable);
}

ui::KeyPlayer& Star(Entity& parent, std::string name, float size) {
    auto& holder = Group(parent, std::move(name), Vec2(size));
    // Both pictures start at alpha 0, so nothing shows until the alpha is raised.
    Picture(holder, "Flash", "rays", Vec2(size * 1.4f)).Tint(kGold).Additive().GetRect().alpha = 0;
    Picture(holder, "Star", "star").Fill().GetRect().alpha = 0;
    auto& player = holder.GetEntity().Add<ui::KeyPlayer>();
    player.set = "star";
    return player;
}

}  // namespace ember::kit
