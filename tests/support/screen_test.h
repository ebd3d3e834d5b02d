/*
 * Base for interface tests that need no game. Tests add widgets under the canvas, then send
 * touches or keys as input frames. Each frame sent is followed by one world step, so its effects
 * can be checked right after the call.
 */
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"
#include "support/world_test.h"

namespace ember::ui {

// A 1280 x 720 screen with one empty overlay.
class ScreenTest : public WorldTest {
protected:
    ScreenTest() { canvas.Add<Canvas>(); }

    template <class WidgetType>
    static WidgetType& Add(Entity& parent, Vec2 size = Vec2(0)) {
        return parent.AddChild("Widget").Add<WidgetType>().Size(size);
    }
    static Box BoxOf(Entity& entity) { return Rect::Of(entity).ScreenBox().value(); }

    void Send(InputFrame input) {
        Interface::Get().Feed(std::move(input));
        world.Step();
    }
    void Finger(Touch::Kind kind, Vec2 pixel, int finger = 0) {
        InputFrame input;
        input.touches = {{finger, kind, pixel}};
        Send(input);
    }
    // Takes two steps, since press and release travel in separate frames.
    void Tap(Vec2 pixel) {
        Finger(Touch::Kind::Down, pixel);
        Finger(Touch::Kind::Up, pixel);
    }
    void SetKey(Key key, bool down) {
        InputFrame input;
        input.keys = {{key, down}};
        Send(input);
    }

    // Half of 1280 by 720, in pixels.
    static constexpr Vec2 kMiddle{640, 360};
    Entity& canvas = Entity::Create("Canvas");
};

}  // namespace ember::ui
