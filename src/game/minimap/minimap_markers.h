#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// The things that move about the minimap. The map lies high above the level, so a marker's local position is the world
// position of what it stands for.
namespace ember {

class Camera;
class EnemyBase;
class MeshRenderer;

// The map's picture, as a grid of its own pixels laid over the level. What stands on the map moves on it only from
// pixel to pixel, and the map's camera with it, so that walking a few centimetres leaves the picture as it is and the
// picture is drawn again only once something on it has moved by a pixel.
struct MiniMapPixels {
    Vec3 across{0};
    Vec3 up{0};
    float pixel = 0;  // metres; none until the map's camera is known

    // The map's camera looks straight down.
    static MiniMapPixels Of(const Camera& camera);
    // The nearest point whose picture falls on a whole pixel, and whose height is a whole step.
    Vec3 Snap(Vec3 world) const;

    static constexpr float kHeightStep = 0.5f;
};

// The revealed pieces of the map, merged into one mesh of each colour, so that the map's picture takes a draw a colour
// instead of one for every piece that the hero has seen.
class MiniMapSheets : public Component {
public:
    // Adds the piece's mesh where the piece stands, in its colour; the piece itself stays switched off.
    void Reveal(const MeshRenderer& piece);
    // Forgets every piece, as a floor's teardown does.
    void Clear();

private:
    std::vector<Ref<MeshRenderer>> sheets;
};

// Reveals the pieces that its trigger touches, on `sheets` where it has them.
class MiniMapPlayer : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<MiniMapSheets> sheets;
};

class MiniMapEnemyDots : public Component {
public:
    void SettrackingTransform(const Ref<EnemyBase>& enemy) { trackingTransform = enemy; }

    Ref<EnemyBase> trackingTransform;

private:
    void OnUpdate() override;
};

// Follows the player; the map's camera, a child, stays on the map's pixels (Global<MiniMapPixels>()). In an arena,
// which is small beside a floor's reach, the camera looks down on the whole arena from over its middle instead, and
// `icons` shrink with its view, so that they keep their size on the panel.
class MiniMapCameraTracker : public Component {
public:
    void OnStart() override;

    Ref<Entity> trackingTransform;
    Ref<Camera> eye;
    Vec3 eyeOffset{0};
    float reach = 0;    // the camera's half view on a floor
    Ref<Entity> arena;  // the arena's map, its middle over the arena's
    float arenaReach = 0;
    std::vector<Ref<Entity>> icons;

private:
    void OnUpdate() override;
    void Zoom(bool onArena);

    bool zoomed = false;
};

// The picture of a marker that must not be lost: out of view it waits at the map's rim, in the marker's direction.
class MiniMapRimIcon : public Component {
public:
    Ref<Entity> centre;
    float radius = 0;

private:
    void OnLateUpdate() override;
};

// Turns the player's arrow the way the player faces, in steps that move its tip by about a pixel of the map.
class MiniMapHeading : public Component {
public:
    Ref<MiniMapCameraTracker> tracker;
    Vec3 lift{0};  // above the marker

    static constexpr float kStepDegrees = 3;

private:
    void OnLateUpdate() override;
};

}  // namespace ember
