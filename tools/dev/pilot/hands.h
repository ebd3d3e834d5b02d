#pragma once

#include <map>
#include <string_view>

#include "platform/core/math.h"
#include "platform/input/input_frame.h"
#include "platform/scene/ref.h"
#include "platform/ui/forward.h"

namespace ember {

class Driver;
class Entity;

// All that the pilot can do to the game: lean the stick, and touch what a finger can reach.
class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    // The reachable control that answers this key, or none.
    static Ref<ui::Control> ControlFor(Key key);
    // The control on the active object at this path, or none.
    static Ref<ui::Control> ControlAt(std::string_view path);

    // False, and nothing happens, when no finger can reach the control. Takes a few frames.
    bool Tap(const Ref<ui::Control>& control);
    // Waits for the control, scrolls to it if need be, and taps it; throws when that cannot be done.
    void MustTap(const Ref<ui::Control>& control);

    // Keeps a finger on the key's control, or lifts it.
    void Hold(Key key, bool held);

    // Leans the stick so that the hero runs that way; zero lets go of it.
    void Steer(Vec3 worldDirection);
    void LetGo();

    Driver& driver;

private:
    struct Finger {
        Ref<ui::Control> control;
        Vec2 pixel{0};
    };
    std::map<Key, Finger> fingers;
};

}  // namespace ember
