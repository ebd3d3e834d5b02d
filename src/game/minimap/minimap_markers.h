#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// The things that move about the minimap. The map lies high above the level, so a marker's local position is the world
// position of what it stands for.
namespace ember {

class EnemyBase;
class MeshRenderer;

// The revealed pieces of the map, merged into one mesh of each colour, so that the map's picture takes a draw a colour
// instead of one for every piece that the hero has seen.
class MiniMapSheets : public Component {
public:
    // Adds the piece's mesh where the piece stands, in its colour; the piece itself stays switched off.
    void Reveal(const MeshRenderer& piece);
    // Forgets every piece, as a floor's teardown does.
    void Clear();
    std::span<const Ref<MeshRenderer>> Sheets() const { return sheets; }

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
