#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/lighting.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace ember {

class Texture;

// The picture's size in pixels: Global<Screen>(). A display keeps it up to date; without one it stays as set.
struct Screen {
    int width = 1280;
    int height = 720;

    Vec2 Size() const { return {width, height}; }
};

// Looks along its entity's forward axis. Every enabled camera with a target is drawn, then the main camera.
class Camera : public Component {
public:
    // The enabled camera without a target that has the highest priority, or none.
    static Camera* Main();

    Vec2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;
    // Pixels from the picture's bottom left corner; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    bool Sees(const Bounds& bounds) const;

    // Moves the camera, from the direction that `pitch` and `yaw` give, to where `bounds` fill the picture.
    void Frame(const Bounds& bounds, float pitch, float yaw);
    // Degrees. A window taller than 4:3 keeps that shape's width of the world and shows more above and below it, so
    // that a tall window does not narrow the fight, or the hero on the title, to a slice. A target keeps its own.
    float VerticalFieldOfView() const;

    float fieldOfView = 40;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the picture's height, metres
    float nearClip = 0.5f;
    float farClip = 120;
    std::uint32_t layerMask = ~0u;
    int priority = 0;
    // When set, only the renderers on it and below it are drawn: a window's stage, whose camera need not look through
    // the whole world to find it.
    Ref<Entity> subject;

    // Off keeps what was drawn to the target before.
    bool clears = true;
    Color background{0.02f, 0.02f, 0.03f, 1};
    // To show models or effects inside a window: Texture::Target, a clear background and a layer of their own.
    std::shared_ptr<Texture> target;
    // Replaces the world's lighting. Cameras with a target never darken their corners.
    std::optional<Lighting> lighting;

    // Turns the main camera's picture grey: 0 is full colour. The ramp, if any, maps brightness + offset to a colour.
    float grey = 0;
    std::shared_ptr<Texture> greyRamp;
    float greyRampOffset = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
