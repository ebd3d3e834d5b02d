/*
 * Each late update finds the marked control on screen, fits its frame around it and stretches four
 * shades over the rest. Boxes arrive in pixels and are divided by this canvas's scale. If several
 * subjects are showing, the last one sets the opening.
 */
#include "ui/windows/spotlight.h"

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ember {
void Spotlight::OnLateUpdate() {
    const Vec2 pixels = glm::max(Global<Screen>().Size(), 1.0f);
    const float scale = GetEntity().GetInParents<ui::Canvas>()->Scale(pixels);
    const Vec2 screen = pixels / scale;

    ui::Box opening;  // Units from the top left; empty dims everything.
    for (const Subject& subject : subjects) {
        ui::Image& frame = *subject.frame;
        if (!frame.GetEntity().IsActive() || frame.color.a <= 0) continue;
        const bool follows = !subject.path.empty();
        const Ref<Entity> control = follows ? FindEntity(subject.path) : Ref(frame.GetEntity());
        const Ref<ui::Rect> rect = control ? control->Get<ui::Rect>() : nullptr;
        const std::optional<ui::Box> box = rect ? rect->ScreenBox() : std::nullopt;
        // This disables the image, not its entity, so the frame is tried again next time and
        // returns once its control has a box.
        frame.SetEnabled(box.has_value());
        if (!box) continue;

        const float clearance = follows ? kClearance : 0;
        // Edges are rounded in pixels, before the division: at scale 2, a left edge at 101.4 gives
        // round(81.4) / 2 = 40.5 units.
        opening = {glm::round(box->min - clearance * scale) / scale, glm::round(box->max + clearance * scale) / scale};
        if (follows) frame.Fill({opening.min.x, opening.min.y, screen.x - opening.max.x, screen.y - opening.max.y});
    }

    const Vec2 before = opening.min, after = screen - opening.max;
    shades[0]->Fill({0, 0, 0, screen.y - before.y});
    shades[1]->Fill({0, opening.max.y, 0, 0});
    shades[2]->Fill({0, before.y, screen.x - before.x, after.y});
    shades[3]->Fill({opening.max.x, before.y, 0, after.y});
}

}  // namespace ember
