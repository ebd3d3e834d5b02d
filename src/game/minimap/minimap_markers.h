#pragma once

#include "platform/scene/component.h"

// The things that move about the minimap. The map lies high above the level, so a marker's local position is the world
// position of what it stands for.
namespace ember {

class EnemyBase;

// Reveals the pieces that its trigger touches.
class MiniMapPlayer : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

class MiniMapEnemyDots : public Component {
public:
    void SettrackingTransform(const Ref<EnemyBase>& enemy) { trackingTransform = enemy; }

    Ref<EnemyBase> trackingTransform;

private:
    void OnUpdate() override;
};

// Follows the player.
class MiniMapCameraTracker : public Component {
public:
    void OnStart() override;

    Ref<Entity> trackingTransform;

private:
    void OnUpdate() override;
};

// The picture of a marker that must not be lost: out of view it waits at the map's rim, in the marker's direction.
class MiniMapRimIcon : public Component {
public:
    Ref<Entity> centre;
    float radius = 0;

private:
    void OnLateUpdate() override;
};

// Turns the player's arrow the way the player faces.
class MiniMapHeading : public Component {
public:
    Ref<MiniMapCameraTracker> tracker;

private:
    void OnLateUpdate() override;
};

}  // namespace ember
