/*
 * Turns the pilot's decisions into touches on the game's own interface. Taps, scrolling and the
 * stick go through the driver, while held keys are fed as raw touches from here. The fingers map
 * remembers which control each held finger pressed and at which pixel, so that the same finger can
 * be lifted later.
 */
#include "dev/pilot/hands.h"

#include "dev/driver.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/control.h"
#include "platform/ui/interface.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

constexpr int kFirstHoldingFinger = 100;
constexpr float kPatienceSeconds = 8;

std::optional<Vec2> CenterOf(const Component& object) {
    const auto box = ui::Rect::Of(object.GetEntity()).ScreenBox();
    return box ? std::optional(box->Center()) : std::nullopt;
}

void Feed(int finger, Touch::Kind kind, Vec2 pixel) {
    InputFrame input;
    input.touches.push_back({finger, kind, pixel});
    ui::Interface::Get().Feed(std::move(input));
}

bool CanReach(const Ref<ui::Control>& control) {
    return control && control->IsActiveAndEnabled() && ui::Interface::Get().CanReach(*control);
}

}  // namespace

Ref<ui::Control> Hands::ControlFor(Key key) {
    const std::vector<ui::Control*> controls = ui::Interface::Get().ReachableControls();
    const auto found = std::ranges::find(controls, key, &ui::Control::key);
    return found == controls.end() ? nullptr : *found;
}

Ref<ui::Control> Hands::ControlAt(std::string_view path) {
    const auto object = FindEntity(path);
    return object ? object->Get<ui::Control>() : nullptr;
}

bool Hands::Tap(const Ref<ui::Control>& control) {
    if (!CanReach(control)) return false;
    driver.Tap(control->GetEntity());
    return true;
}

void Hands::MustTap(const Ref<ui::Control>& control) {
    if (!control) throw DriverError("the control to tap is not there");
    // Not while it slides in, or the finger would come up beside it.
    std::optional<Vec2> before;
    const auto isAtRest = [&] {
        driver.ScrollTo(control->GetEntity());
        const std::optional<Vec2> now = CanReach(control) ? CenterOf(*control) : std::nullopt;
        // The first look has nothing to compare with, so it takes two in a row with the centre
        // less than a pixel apart. A look that cannot reach the control empties the memory and
        // starts the count again.
        const std::optional<Vec2> last = std::exchange(before, now);
        return now && last && glm::distance(*now, *last) < 1;
    };
    driver.WaitUntil(isAtRest, kPatienceSeconds);
    driver.Tap(control->GetEntity());
}

void Hands::Hold(Key key, bool held) {
    const int finger = kFirstHoldingFinger + static_cast<int>(key);
    if (const auto down = fingers.find(key); down != fingers.end()) {
        // A window that hides the control takes the finger off it, too.
        if (held && down->second.control && down->second.control->fingers > 0) return;
        // Lifted where it was pressed, which needs no control to be left. A lost finger is only
        // lifted in this call; the next one presses again.
        Feed(finger, Touch::Kind::Up, down->second.pixel);
        fingers.erase(down);
        return;
    }
    if (!held) return;
    const auto control = ControlFor(key);
    if (const auto centre = control ? CenterOf(*control) : std::nullopt) {
        fingers[key] = {control, *centre};
        Feed(finger, Touch::Kind::Down, *centre);
    }
}

void Hands::Steer(Vec3 worldDirection) {
    // The hero flattens the camera's up onto the ground, which shortens it.
    const Entity& camera = Camera::Main()->GetEntity();
    const Vec3 right = Flat(camera.Right());
    const Vec3 up = Flat(camera.Up());
    // Dividing by the squared length undoes the shortening twice: once in the dot product, once in
    // the hero's own step. With a flattened up of length 0.5, straight ahead gives 0.5 / 0.25 = 2,
    // and 2 * 0.5 is a full step again.
    driver.SetStick(Normalized(Vec2(glm::dot(worldDirection, right), glm::dot(worldDirection, up) / SqrLength(up))));
}

void Hands::LetGo() {
    Steer(kZero);
    while (!fingers.empty()) Hold(fingers.begin()->first, false);
}

}  // namespace ember
