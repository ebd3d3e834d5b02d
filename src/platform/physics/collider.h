#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

class Body;
struct ColliderState;

// A shape on its entity's layer that follows the entity's pose and scale. Solid ones block dynamic bodies.
// A trigger reports what overlaps it: both sides get OnTriggerEnter, in the next fixed step, once per
// switch-on. The hooks go to the collider's entity and to the entity of the nearest Body above it.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    Vec3 Center() const { return center; }
    // On its entity or the nearest above; none for level geometry.
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    explicit Collider(Vec3 center);
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend struct ColliderState;
    // Before the centre is added, and scaled.
    virtual Bounds ScaledBounds(Vec3 scale) const = 0;
    virtual void MakeShape(ColliderState& into, Vec3 scale) const = 0;

    Vec3 center;
    bool trigger = false;
    std::unique_ptr<ColliderState> state;  // Only while switched on.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size(size) {}
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    void MakeShape(ColliderState& into, Vec3 scale) const override;
    Vec3 size;
};

// Grows with the largest of the three scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius(radius) {}
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    void MakeShape(ColliderState& into, Vec3 scale) const override;
    float radius;
};

// Upright; the height runs from tip to tip.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : Collider(center), radius(radius), height(height) {}
    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetRadius(float value);
    void SetHeight(float value);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    void MakeShape(ColliderState& into, Vec3 scale) const override;
    float radius;
    float height;
};

// Triangles for ground that does not move, such as terrain.
class MeshCollider : public Collider {
public:
    MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices)
        : Collider(kZero), vertices(std::move(vertices)), indices(std::move(indices)) {}
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    void MakeShape(ColliderState& into, Vec3 scale) const override;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

// A dynamic body has begun to touch something solid. The normal points away from `other`.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;
};

}  // namespace ember
