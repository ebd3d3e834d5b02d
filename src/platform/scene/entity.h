#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace ember {

// A node of a scene: a pose, children and components. Its parent owns it.
class Entity final : public Object {
public:
    ~Entity() override;

    // A new entity at the top of the main scene.
    static Entity& Create(std::string name);
    // A new last child, at this entity's pose.
    Entity& AddChild(std::string name);
    // At the end of the frame, or after that many scaled seconds.
    void Destroy(float delay = 0);
    void DestroyNow();

    const std::string& Name() const { return name; }
    Entity& SetName(std::string value);
    // From the top of its scene: "Canvas(Overlay)/HealthBar".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    Entity& SetTag(std::string value);
    // Layers (see layers.h) are not inherited.
    int Layer() const { return layer; }
    bool IsOnLayer(std::string_view layerName) const;
    Entity& SetLayer(int value);
    Entity& SetLayer(std::string_view layerName);
    Entity& SetLayerRecursively(int value);

    bool IsActiveSelf() const { return activeSelf; }
    // In the hierarchy. False while its template or scene is still being assembled.
    bool IsActive() const { return active; }
    Entity& SetActive(bool value);

    // None at the top of a scene.
    Ref<Entity> Parent() const;
    // The ancestor at the top of its scene, or itself.
    Entity& Top();
    // None moves it to the top of the main scene.
    void SetParent(const Ref<Entity>& newParent, bool keepWorldPose = true);
    // True for itself too.
    bool IsWithin(const Entity& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Entity& Child(int index) const;
    // A copy, so that the loop may change the children.
    std::vector<Ref<Entity>> Children() const;
    int SiblingIndex() const;
    // Clamped: 0 is the first and drawn lowest, a large index the last.
    void SetSiblingIndex(int index);
    // By path below this entity, inactive ones too. Used when it found nothing, it names the path and the caller.
    Found<Entity> Find(std::string_view path, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    // By name at any depth, inactive ones too.
    Ref<Entity> FindDescendant(std::string_view descendantName) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Entity& SetLocalPosition(Vec3 value);
    Entity& SetLocalRotation(Quat value);
    Entity& SetLocalScale(Vec3 value);
    Entity& SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    // The product of the scales up the hierarchy.
    Vec3 WorldScale() const;
    Entity& SetPosition(Vec3 value);
    Entity& SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Does nothing when the point is its own position.
    void LookAt(Vec3 point);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // About its own axes.
    void Rotate(Vec3 degrees);
    const Mat4& WorldMatrix() const {
        if (poseDirty) UpdateWorldPose();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose may have; never 0.
    uint32_t PoseVersion() const {
        if (poseDirty) UpdateWorldPose();
        return poseVersion;
    }
    // The next change of its world pose, by its own move or a parent's, calls OnMoved on its components, once.
    void WatchPose() const;

    // On an active entity the component's OnCreate and OnEnable run inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstComponent(&Is<T>, Reach::Self));
    }
    // Itself first, then depth first. Children that are switched off count only when asked for.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FirstComponent(&Is<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FirstComponent(&Is<T>, Reach::Parents));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : AllComponents(&Is<T>, includeInactive))
            found.emplace_back(static_cast<T*>(component));
        return found;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components[index]; }

    // Calls the handler of that name on every component that has one; false when none has.
    bool Send(std::string_view handler, const Message& message = {});
    bool Handles(std::string_view handler) const;

private:
    friend class Component;
    friend class Assembly;
    friend class Scenes;
    enum class Reach { Self, ActiveChildren, AllChildren, Parents };
    using Test = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    explicit Entity(std::string name);
    Entity* Descend(std::string_view path) const;
    Component& Adopt(std::unique_ptr<Component> component);
    Component* FirstComponent(Test test, Reach reach) const;
    std::vector<Component*> AllComponents(Test test, bool includeInactive) const;
    std::unique_ptr<Entity> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void FinishTree();
    void CutTree();
    void MarkPoseDirty();
    void UpdateWorldPose() const;
    void TellMoved();

    std::string name;
    std::string tag;
    Entity* parent = nullptr;  // Null only for the hidden entity that holds all scenes.
    std::vector<std::unique_ptr<Entity>> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  // Kept inactive while being assembled or destroyed.
    bool dying = false;
    bool isSceneRoot = false;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable bool poseDirty = true;
    mutable bool poseWatched = false;
    mutable uint32_t poseVersion = 0;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Vec3 worldScale{1};
};

template <class T>
Ref<T> Component::Sibling() const {
    return entity->Get<T>();
}

}  // namespace ember
