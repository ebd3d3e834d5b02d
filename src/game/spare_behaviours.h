#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Self-contained behaviours for trying things out in a scene. No scene places them.
namespace ember {

// Trails its target and looks at it.
class CameraFollow : public Component {
public:
    Ref<Entity> target;
    float distanceback = -6;  // along the target's forward direction
    float distanceUp = 4;
    float minimumHeight = 1;

private:
    void OnFixedUpdate() override;

    Vec3 velocity{0};
};

// Flies by the stick.
class CameraMovement : public Component {
public:
    float movementSpeed = 15;

private:
    void OnUpdate() override;
};

class FPSDisplay : public Component {
public:
    void OnStart() override;

    Ref<ui::Text> text;

private:
    void OnUpdate() override;

    float frameSeconds = 0;
};

// Walks its entity's body by the stick, as the main camera sees it.
class test : public Component {
public:
    void attack();

    float MovementSpeed = 10;

private:
    void OnUpdate() override;
};

// Fades its scene in, and out again to reload it.
class gameContoller : public Component {
public:
    void OnStart() override;
    void resetLevel();

    Ref<ui::Image> darkOverlay;

private:
    Routine FadeOverlay(float from, float to);
    Routine Reload();
};

}  // namespace ember
