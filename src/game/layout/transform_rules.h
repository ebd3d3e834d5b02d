#pragma once

#include "platform/dungeon/rules.h"

// The game's rules for how a placed prop is shifted and turned. The order of their draws is part of every seed's look.
namespace ember {

// For rules that need nothing but the builder's stream.
class ScatterRule : public TransformRule {
public:
    void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform, RandomStream& random,
                      Vec3& outPosition, Quat& outRotation, Vec3& outScale) const override;

private:
    virtual void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const = 0;
};

class BrokenTilesTransformRule : public ScatterRule {
public:
    float maxAngle = 5;

private:
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

// Anywhere on a tile, at any yaw.
class CliffTileRandomTransformer : public ScatterRule {
public:
    float tileWidth = 3;

private:
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

// Keeps overlapping surfaces apart.
class ZFightingFixTransformRule : public ScatterRule {
public:
    float movementDistance = 0.01f;

private:
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

class RandRotZTransformRule : public ScatterRule {
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

class RandomRotZTransformRule : public ScatterRule {
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

class RandomRotY90TransformRule : public ScatterRule {
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

class RandomRotYTransformRule : public ScatterRule {
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

// Any yaw, and up to a metre higher or lower.
class RandomCliffTransformRule : public ScatterRule {
    void Scatter(RandomStream& random, Vec3& position, Quat& rotation) const override;
};

// Turns props on cells that are another cell's neighbour.
class DoorLookatTransformRule : public TransformRule {
public:
    void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform, RandomStream& random,
                      Vec3& outPosition, Quat& outRotation, Vec3& outScale) const override;
};

// Puts a prop that is over the floor at the height of its marker's cell.
class ClampToGroundTransformRule : public TransformRule {
public:
    void GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform, RandomStream& random,
                      Vec3& outPosition, Quat& outRotation, Vec3& outScale) const override;
};

}  // namespace ember
